#pragma once

#include <QByteArray>
#include <QString>

// Loads the bytes, saved under that file name in the program folder, into a grid through the grid
// menu's workbook load; the loaded grid or the message must leave the grid whole.
void LoadGridWorkbook(const QString& fileName, const QByteArray& bytes);
