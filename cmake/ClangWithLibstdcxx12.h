// Read by Clang before every file (see CMakeLists.txt): GCC 12's standard library calls its own
// deprecated std::get_temporary_buffer from std::stable_sort and std::inplace_merge. GCC keeps that
// warning inside the library; Clang reports it in every file that sorts. The header is read once here
// with the warning off, so Clang still warns about deprecated calls in our own code.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma clang diagnostic pop
