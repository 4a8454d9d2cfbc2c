/*
 * Turns an exception into a message and a class name and hands both to one process-wide handler.
 * Guarded runs the work, catches whatever it throws, lets Describe sort the exception by type and
 * then calls the handler last stored by SetHandler. The handler is looked up at each failure, so a
 * new one counts from the next failure on.
 */
#include "platform/ExceptionSink.h"

#include "platform/Errors.h"

namespace exceptionsink {

namespace {
Handler& current() {
    // Built on the first call, so SetHandler works even from another file's static initialisation.
    static Handler handler;
    return handler;
}
} // namespace

void SetHandler(Handler handler) {
    current() = std::move(handler);
}

void Describe(std::exception_ptr error, QString& message, QString& className) {
    try {
        // Rethrowing lets the catch clauses sort the exception by its type. They are tried from
        // the top, so a type derived from another listed one must stand above it.
        std::rethrow_exception(error);
    } catch (const RangeError& e) {
        message = e.Message(), className = QStringLiteral("RangeError");
    } catch (const ConvertError& e) {
        message = e.Message(), className = QStringLiteral("ConvertError");
    } catch (const DatabaseError& e) {
        message = e.Message(), className = QStringLiteral("DatabaseError");
    } catch (const FileError& e) {
        message = e.Message(), className = QStringLiteral("FileError");
    } catch (const StreamError& e) {
        message = e.Message(), className = QStringLiteral("StreamError");
    } catch (const VamError& e) {
        message = e.Message(), className = QStringLiteral("VamError");
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what()), className = QStringLiteral("Exception");
    } catch (...) {
        message = QStringLiteral("不明なエラー"), className = QStringLiteral("Exception");
    }
}

bool Guarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        QString message, className;
        Describe(std::current_exception(), message, className);
        if (const Handler& h = current()) h(message, className);
        return false;
    }
}

} // namespace exceptionsink
