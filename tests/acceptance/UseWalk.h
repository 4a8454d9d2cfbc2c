#pragma once

#include "AcceptanceWalk.h"

#include "building/SampleBuken.h"
#include "platform/ByteText.h"

#include <QFile>

// A sample walked in the program as it runs for the sample's building use: started with that use
// in its ini file, as the program restarts once the use is chosen in the outline, then walked
// through the step buttons.
class UseWalk : public AcceptanceWalk {
protected:
    void WalkSampleOfItsUse(int kind) {
        const SampleBuken* sample = SampleBukenOf(kind);
        ASSERT_NE(sample, nullptr) << kind;
        QFile ini(fm1().IniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(cp932::Encode(QStringLiteral("[Yoto]\r\nCap=%1\r\nTag=%2\r\n")
                                    .arg(QString::fromUtf8(sample->panelCaption))
                                    .arg(kind)));
        ini.close();
        WalkSample(kind);
        ASSERT_EQ(fm1().gYotoIdx, kind);
    }
};
