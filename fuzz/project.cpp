// The project file (.vam), opened as the user opens one: any bytes load into the running program
// or are refused with a message and change nothing. After a file that loaded, the sample project
// is opened again, so that every input meets the same program.
#include "FuzzProgram.h"

#include "app/ProjectFile.h"

namespace {
QString g_sample;
}

extern "C" void FuzzTargetSetUp() {
    FuzzProgram& program = FuzzProgram::Instance();
    g_sample = program.WriteFile(QStringLiteral("Sample.vam"), {});
    program.AnswerFileDialog(g_sample);
    FuzzRequire(FileCommand(program.fm1(), 1), "the sample project saves");
    program.ResetServices();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgram& program = FuzzProgram::Instance();
    const QString path = program.WriteFile(QStringLiteral("Input.vam"), InputBytes(data, size));
    if (FileCommand(program.fm1(), 3, path))
        FuzzRequire(FileCommand(program.fm1(), 3, g_sample), "the sample project opens again");
    program.ResetServices();
    return 0;
}
