# cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P embed_file.cmake
# Writes file.cpp defining `std::string_view name()`, which gives the file's
# bytes unchanged.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# One line of 32 bytes at a time keeps the generated file readable.
string(REGEX REPLACE "((0x..,){32})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.new"
     "// Generated from ${INPUT}; do not edit.\n"
     "#include <string_view>\n\n"
     "namespace {\n"
     "const unsigned char kBytes[] = {\n    ${bytes}0x00};\n"
     "}  // namespace\n\n"
     "std::string_view ${SYMBOL}();\n"
     "std::string_view ${SYMBOL}() {\n"
     "    return {reinterpret_cast<const char *>(kBytes), ${size}};\n"
     "}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
