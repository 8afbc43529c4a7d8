# Writes a C++ source that holds the bytes of one BMP file as a forms::EmbeddedBitmap.
# Usage: cmake -DINPUT=<file.bmp> -DOUTPUT=<file.cpp> -DNAME=<identifier> -P embed_bitmap.cmake
file(READ "${INPUT}" hex HEX)
# Forty bytes a line keep the source readable to tools that choke on giant lines.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 40 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${NAME}.bmp; do not edit.
#include \"pictures/pictures.h\"

namespace pictures {
namespace {
const unsigned char data[] = {
${bytes}
};
}  // namespace

const forms::EmbeddedBitmap ${NAME}{\"${NAME}\", data, sizeof data};

}  // namespace pictures
")
