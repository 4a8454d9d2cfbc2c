// Reading and writing .vam project files come with the project files' own work; until then the
// command says so instead of passing for done.
#include "app/ProjectFile.h"

#include "platform/Errors.h"

bool FileCommand(TFm1&, int mode, const QString&) {
    throw NotBuiltError(mode == 1
                            ? QStringLiteral("プロジェクトファイルの保存は､まだ組み込まれていません｡")
                            : QStringLiteral("プロジェクトファイルの読込みは､まだ組み込まれていません｡"));
}
