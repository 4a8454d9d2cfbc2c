// Code page 932 decoding: any bytes decode (what is not code page 932 is reported and read as
// U+FFFD), a text decoded without error encodes again without error, and the byte helpers measure
// and cut whatever came out.
#include "FuzzProgram.h"

#include "platform/ByteText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool decoded = true;
    const QString text = cp932::Decode(InputBytes(data, size), &decoded);
    bool encoded = true;
    cp932::Encode(text, &encoded);
    FuzzRequire(!decoded || encoded, "a decoded text encodes again");
    const int length = bytetext::Length(text);
    FuzzRequire(bytetext::Length(bytetext::Left(text, length / 2)) <= length / 2,
                "Left stays within its count");
    FuzzRequire(bytetext::Length(bytetext::Mid(text, length / 3 + 1, length / 2)) <= length / 2,
                "Mid stays within its count");
    bytetext::Pos(text.right(2), text);
    TrimText(text);
    return 0;
}
