// qingya-tables: compiles the readable tables into the container that the game loads. When anything is wrong
// with them it lists the problems and leaves the container as it was.

#include "config/compiler/TableCompiler.h"
#include "tables/Assumptions.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    using namespace Qingya::cfg;

    if (argc != 3) {
        fmt::print(stderr, "Usage: qingya-tables SOURCE_FOLDER CONTAINER_FILE\n");
        return 2;
    }
    try {
        const Qingya::ConfigFiles files = CompileTables(ReadTableSources(argv[1]));
        CheckAssumptions(files);
        WriteContainer(files, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
