// qingya-tables: compiles the readable tables into the container that the game loads.

#include "config/compiler/TableCompiler.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    using namespace Qingya::cfg;

    if (argc != 3) {
        fmt::print(stderr, "Usage: qingya-tables SOURCE_FOLDER CONTAINER_FILE\n");
        return 2;
    }
    try {
        WriteContainer(CompileTables(ReadTableSources(argv[1])), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
