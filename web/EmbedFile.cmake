# Writes a file's bytes as a C++ array, so the module carries it without a file system:
#   cmake -DINPUT=face.ttf -DOUTPUT=face.cpp -DNAME=Face -P EmbedFile.cmake
# defines `extern const unsigned char Face[]` and `extern const std::size_t FaceSize`.
file(READ ${INPUT} HEX HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BYTES "${HEX}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}.\n#include <cstddef>\n"
     "extern const unsigned char ${NAME}[];\nextern const std::size_t ${NAME}Size;\n"
     "const unsigned char ${NAME}[] = {${BYTES}};\n"
     "const std::size_t ${NAME}Size = sizeof ${NAME};\n")
