#pragma once
// Program entry rules that need no window: the argument rule and the folders.

#include <filesystem>
#include <optional>

// With two or more arguments after the program name shows "Mal uso" (caption
// "AVISO") and returns exit code 1; otherwise nullopt (one argument is accepted
// and ignored).
std::optional<int> CompruebaArgumentos(int argc);

// Folder of the running executable. The system's own record of the program file
// is preferred to argv[0], which may hold a bare name found on the PATH.
std::filesystem::path CarpetaDelEjecutable(const char* argv0);

// Working folder at start-up, where the report templates and the converter live.
std::filesystem::path DirectorioDeTrabajo();
