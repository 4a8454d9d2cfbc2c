// The project file of each sample property, every trade generated in the real window: saved, a new
// project started and the file opened again through the File menu, then saved once more.
#include "AcceptanceWalk.h"

#include <QFile>

namespace {

class ProjectRoundTrip : public AcceptanceWalk, public ::testing::WithParamInterface<int> {
protected:
    // File → Save, the save dialog answered with the file name.
    QByteArray Save(const QString& name) {
        const QString path = folder().filePath(name);
        services().files.QueuePath(path);
        Trigger("FileSave1");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
};

// Where two saved files part, with the bytes around it, for the failure message.
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const auto around = [i](const QByteArray& bytes) {
        const qsizetype from = std::max<qsizetype>(0, i - 40);
        return QString::fromLatin1(bytes.mid(from, 80).toHex(' ')).toStdString();
    };
    return "sizes " + std::to_string(a.size()) + " / " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(i) + "\n  " + around(a) + "\n  " + around(b);
}

// The first round is already identical: what a reopened project saves is what was saved, byte for
// byte, also the catalogue's room lines and quantities of every trade.
TEST_P(ProjectRoundTrip, SaveNewOpenSaveGivesTheSameBytes) {
    const int kind = GetParam();
    WalkSample(kind);
    GenerateEveryTrade();
    ASSERT_GT(fm1().DList.Count(), 0);
    // Saved from the outline page, where an opened project stands.
    Press("shBtn1");
    const QByteArray first = Save(QStringLiteral("first.vam"));
    ASSERT_FALSE(first.isEmpty());

    services().messages.QueueAnswer(ModalResult::Yes); // the new project's question
    Trigger("FileNew1");
    services().files.QueuePath(folder().filePath(QStringLiteral("first.vam")));
    Trigger("FileOpen1");
    ASSERT_TRUE(fm1().ProjectOpened);
    ASSERT_EQ(services().messages.Texts().back(), QStringLiteral("ファイルを、オープンしました。"));
    ASSERT_EQ(dm1().GetYotoKind(), kind);

    const QByteArray second = Save(QStringLiteral("second.vam"));
    EXPECT_TRUE(first == second) << FirstDifference(first, second);
}

INSTANTIATE_TEST_SUITE_P(EverySample, ProjectRoundTrip, ::testing::Values(0, 1, 2));

} // namespace
