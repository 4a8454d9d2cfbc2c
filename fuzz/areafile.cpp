// The area file (.men) of the floor table, opened as the user opens one: any bytes load or are
// refused with a message and change nothing. After a file that loaded, the sample's own area file
// is opened again, so that every input meets the same table.
#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgram& program = FuzzProgram::Instance();
    TFm1& fm1 = program.fm1();
    static const QString sample = [&] {
        const QString path = program.WriteFile(QStringLiteral("Sample.men"), {});
        program.AnswerFileDialog(path);
        fm1.menSaveClick();
        FuzzRequire(program.services().messages.Shown().empty(), "the sample area file saves");
        return path;
    }();
    program.ResetServices();
    program.AnswerFileDialog(program.WriteFile(QStringLiteral("Input.men"), InputBytes(data, size)));
    fm1.menLoadClick();
    if (program.services().messages.Shown().empty()) {
        program.AnswerFileDialog(sample);
        fm1.menLoadClick();
        FuzzRequire(program.services().messages.Shown().empty(), "the sample area file opens again");
    }
    program.ResetServices();
    return 0;
}
