#pragma once

#include <QImage>
#include <QSize>

// The program's own pictures, drawn as plain figures: the picture of the program in the header
// and the service-entrance pictures of the electrical page (by the picture's Tag: 511 .. 561 for
// apartment houses, 512 .. 562 for the other uses).
namespace programpictures {
QImage ProgramPicture(QSize size);
QImage ServiceEntrancePicture(int tag, QSize size);
} // namespace programpictures
