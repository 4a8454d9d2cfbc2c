/*
 * Checks the ini file class against real files in a temporary folder. Constructing it reads the
 * file, reads and writes then work on the settings in memory, and UpdateFile puts them on disk, in
 * code page 932 with CRLF line ends. Failures do not throw: UpdateFile returns false and ErrorText
 * gives the reason, while the file on disk stays as it was. A file that could not be decoded also
 * locks its object against writing.
 */
#include "platform/MemIniFile.h"

#include "platform/ByteText.h"
#include "support/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The ini file as the program leaves it after a first run of the apartment-house use.
QByteArray ProgramIni() {
    // A blank line closes each section, the last one included.
    return cp932::Encode(U("[Form]\r\nTop=97\r\nLeft=25\r\nHeight=770\r\nWidth=1075\r\nInitMax=0\r\n\r\n"
                           "[Yoto]\r\nCap=【集合住宅】\r\nTag=0\r\n\r\n"));
}

TEST(MemIniFile, WritesTheProgramsSettingsByteForByte) {
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("QX_vam.ini"));
    {
        // The file does not exist yet, which counts as empty settings and not as an error.
        MemIniFile ini(path);
        EXPECT_TRUE(ini.ErrorText().isEmpty());
        EXPECT_FALSE(ini.SectionExists(QStringLiteral("Form")));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Top"), 97), 97);
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 97);
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Left"), 25);
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Height"), 770);
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Width"), 1075);
        // A bool is stored as 0 or 1, so false gives "InitMax=0".
        ini.WriteBool(QStringLiteral("Form"), QStringLiteral("InitMax"), false);
        ini.WriteString(QStringLiteral("Yoto"), QStringLiteral("Cap"), U("【集合住宅】"));
        ini.WriteInteger(QStringLiteral("Yoto"), QStringLiteral("Tag"), 0);
        ASSERT_TRUE(ini.UpdateFile()) << ini.ErrorText().toStdString();
    }
    EXPECT_EQ(TestFolder::readFile(path), ProgramIni());

    MemIniFile again(path);
    EXPECT_EQ(again.ReadString(QStringLiteral("Yoto"), QStringLiteral("Cap"), QString()), U("【集合住宅】"));
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Form"), QStringLiteral("Width"), 0), 1075);
    // Saving without a change must give the same bytes, or the file would drift from one run to
    // the next.
    ASSERT_TRUE(again.UpdateFile());
    EXPECT_EQ(TestFolder::readFile(path), ProgramIni());
}

TEST(MemIniFile, ReadsHandEditedFilesWithoutRegardToCase) {
    TestFolder folder;
    // This mixes what an editor may leave: a key before any section, blanks around a name and
    // value, a comment, a line without an equals sign, a repeated key, a section that appears
    // twice, and line ends of a bare LF or CR.
    const QString path = folder.writeFile(
        QStringLiteral("a.ini"),
        cp932::Encode(U("Stray=1\n[form]\n  top = 120 \n;comment\nno equals sign\n"
                        "InitMax=2\nLeft=abc\ntop=999\n[Yoto]\rCap=【事務所･営業所】\rTag=$1\n"
                        "[FORM]\nWidth=800\n")));
    MemIniFile ini(path);
    EXPECT_TRUE(ini.ErrorText().isEmpty());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("TOP"), 0),
              120); // the first "top" counts
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Width"), 0), 800);
    // Any number other than 0 is true, here 2.
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Form"), QStringLiteral("InitMax"), false));
    // "abc" is no number, so the caller's default comes back: 25 here, and both true and false in
    // the two bool reads below.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Left"), 25), 25);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Form"), QStringLiteral("Left"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Form"), QStringLiteral("Left"), false));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("Form"), QStringLiteral("Top"), 0), 120.0);
    // The stored text is "$1"; the dollar sign is accepted before the digits.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("yoto"), QStringLiteral("tag"), 0), 1);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Yoto"), QStringLiteral("Cap"), QString()),
              U("【事務所･営業所】"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Form"), QStringLiteral("Stray")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("FORM"), QStringLiteral("initmax")));

    ini.WriteInteger(QStringLiteral("FORM"), QStringLiteral("Top"), 97); // keeps "[form]" and "top"
    ini.EraseSection(QStringLiteral("yoto"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Yoto")));
    ASSERT_TRUE(ini.UpdateFile());
    // Saving tidies the file: the stray key, the comment, the line without an equals sign and the
    // second "top" are gone, and Width from the second section has joined the first. "Left=abc"
    // stays, since values are kept as text whether or not they can be read as numbers.
    EXPECT_EQ(TestFolder::readFile(path),
              QByteArray("[form]\r\ntop=97\r\nInitMax=2\r\nLeft=abc\r\nWidth=800\r\n\r\n"));
}

TEST(MemIniFile, FailuresAreReportedAndKeepThePreviousFile) {
    TestFolder folder;
    const QString path = folder.writeFile(QStringLiteral("QX_vam.ini"), ProgramIni());
    MemIniFile ini(path);
    ini.WriteString(QStringLiteral("Yoto"), QStringLiteral("Cap"), U("€")); // no code page 932 form
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_FALSE(ini.ErrorText().isEmpty());
    EXPECT_EQ(TestFolder::readFile(path), ProgramIni());

    // Settings that the next start could not read are not written.
    MemIniFile large(path);
    // The value alone fills the limit, so the section and key names push the file over it.
    large.WriteString(QStringLiteral("Yoto"), QStringLiteral("Cap"), QString(MemIniFile::kMaxBytes, u'x'));
    EXPECT_FALSE(large.UpdateFile());
    // Start and end are compared separately, which leaves out the exact size in the middle.
    EXPECT_TRUE(large.ErrorText().startsWith(
        U("設定ファイル %1 に書込めません。\r\nﾌｧｲﾙが大き過ぎて､書き込むと読み込めなくなります (").arg(path)))
        << large.ErrorText().toStdString();
    EXPECT_TRUE(large.ErrorText().endsWith(U(" ﾊﾞｲﾄ､上限 1,048,576 ﾊﾞｲﾄ)｡")));
    EXPECT_EQ(TestFolder::readFile(path), ProgramIni());

    // A missing folder looks the same as a missing file when reading; the error comes only with
    // UpdateFile.
    MemIniFile nowhere(folder.filePath(QStringLiteral("missing/QX_vam.ini")));
    EXPECT_TRUE(nowhere.ErrorText().isEmpty());
    nowhere.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 1);
    EXPECT_FALSE(nowhere.UpdateFile());
    EXPECT_FALSE(nowhere.ErrorText().isEmpty());

    // A file that is there but cannot be decoded reads as empty and is never written over: the
    // settings it holds would be lost.
    const QByteArray damagedBytes("[Form]\r\nTop=\x82\x00\xFF\r\n[Help]\r\nURL=http://x\r\n", 39);
    // The length of 39 is stated for the bytes above because they contain a zero.
    const QString damaged = folder.writeFile(QStringLiteral("bad.ini"), damagedBytes);
    MemIniFile bad(damaged);
    EXPECT_TRUE(bad.Unreadable());
    EXPECT_EQ(bad.ErrorText(),
              U("設定ファイル %1 を読込めません。\r\n文字ｺｰﾄﾞが正しくありません。").arg(damaged));
    EXPECT_FALSE(bad.SectionExists(QStringLiteral("Form")));
    // The write changes the settings in memory only; UpdateFile refuses and replaces the reading
    // error in ErrorText with its own.
    bad.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 1);
    EXPECT_FALSE(bad.UpdateFile());
    EXPECT_EQ(bad.ErrorText(), U("設定ファイル %1 は読込めなかったため、書き換えません。").arg(damaged));
    EXPECT_EQ(TestFolder::readFile(damaged), damagedBytes);
    // Neither a good file nor a missing one counts as unreadable, even though the object for the
    // missing one has already failed to save.
    EXPECT_FALSE(MemIniFile(path).Unreadable());
    EXPECT_FALSE(nowhere.Unreadable());
}

} // namespace
