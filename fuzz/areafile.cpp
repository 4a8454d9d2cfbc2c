// The area file (.men) of the floor table, opened as the user opens one: any bytes load or are
// refused with a message and change nothing. After a file that loaded, the sample's own area file
// is opened again, so that every input meets the same table.
#include "FuzzProgram.h"

namespace {
QString g_sample;
}

extern "C" void FuzzTargetSetUp() {
    FuzzProgram& program = FuzzProgram::Instance();
    g_sample = program.WriteFile(QStringLiteral("Sample.men"), {});
    program.AnswerFileDialog(g_sample);
    program.fm1().menSaveClick();
    FuzzRequire(program.services().messages.Shown().empty(), "the sample area file saves");
    program.ResetServices();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgram& program = FuzzProgram::Instance();
    TFm1& fm1 = program.fm1();
    program.AnswerFileDialog(program.WriteFile(QStringLiteral("Input.men"), InputBytes(data, size)));
    fm1.menLoadClick();
    if (program.services().messages.Shown().empty()) {
        program.AnswerFileDialog(g_sample);
        fm1.menLoadClick();
        FuzzRequire(program.services().messages.Shown().empty(), "the sample area file opens again");
    }
    program.ResetServices();
    return 0;
}
