#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the program writes them: 24-bit numbers in blue-green-red order ($9B4E00 is red 0,
// green 78, blue 155), and the system colours of the window look it was designed with.

// The colour of a blue-green-red number; bits above the 24 colour bits are ignored.
QColor ColorFromBgr(quint32 bgr);

inline constexpr quint32 clBlack = 0x000000;
inline constexpr quint32 clWhite = 0xFFFFFF;
inline constexpr quint32 clSilver = 0xC0C0C0;
// System colours: cell background, cell text, and the face of buttons and fixed cells.
inline constexpr quint32 clWindow = 0xFFFFFF;
inline constexpr quint32 clWindowText = 0x000000;
inline constexpr quint32 clBtnFace = 0xF0F0F0;
