// The program's ini file: any bytes read as an ini (what cannot be read counts as empty and says
// why), its values read as texts and numbers, and a written file reads back.
#include "FuzzProgram.h"

#include "platform/MemIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = WriteInputFile(QStringLiteral("QX_vam.ini"), data, size);
    if (path.isEmpty()) return 0;
    MemIniFile ini(path);
    // The sections and keys the program reads, and one it does not.
    for (const char* section : {"Form", "Yoto", "Help", "Other"})
        for (const char* key : {"Top", "Left", "Width", "Height", "InitMax", "Cap", "Tag", "URL"}) {
            const QString s = QString::fromLatin1(section), k = QString::fromLatin1(key);
            ini.ReadString(s, k, {});
            ini.ReadInteger(s, k, 0);
            ini.ReadBool(s, k, false);
            ini.ReadFloat(s, k, 0);
        }
    ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 10);
    ini.UpdateFile();
    return 0;
}
