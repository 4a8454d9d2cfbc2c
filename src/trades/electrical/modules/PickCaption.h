#pragma once

#include <QString>

#include <initializer_list>

// The caption at index of a summary's caption list; an empty text for any other index.
inline QString PickCaption(std::initializer_list<const char16_t*> texts, int index) {
    return index >= 0 && index < int(texts.size()) ? QString::fromUtf16(texts.begin()[index]) : QString();
}
