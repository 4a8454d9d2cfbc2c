/*
 * Checks that Guarded returns whether the work ended without throwing, and that a failure goes to
 * the one shared handler with its class name.
 */
#include "platform/Errors.h"
#include "platform/ExceptionSink.h"

#include <gtest/gtest.h>

TEST(ExceptionSink, FailuresOfGuardedWorkReachTheHandlerWithTheirClass) {
    std::vector<QString> seen;
    exceptionsink::SetHandler([&](const QString& message, const QString& className) {
        seen.push_back(className + QLatin1Char(':') + message);
    });
    EXPECT_TRUE(exceptionsink::Guarded([] {}));
    EXPECT_FALSE(
        exceptionsink::Guarded([] { throw DatabaseError(QStringLiteral("CDSetNewM: 開けません")); }));
    EXPECT_FALSE(exceptionsink::Guarded([] { throw RangeError(QStringLiteral("範囲外")); }));
    // A standard exception arrives under the general name "Exception".
    EXPECT_FALSE(exceptionsink::Guarded([] { throw std::runtime_error("other"); }));
    // The handler refers to the local vector, so it must be removed before the test returns.
    exceptionsink::SetHandler(nullptr);
    EXPECT_FALSE(exceptionsink::Guarded([] { throw 42; })); // no handler: dropped
    EXPECT_EQ(seen,
              (std::vector<QString>{QStringLiteral("DatabaseError:CDSetNewM: 開けません"),
                                    QStringLiteral("RangeError:範囲外"), QStringLiteral("Exception:other")}));
}
