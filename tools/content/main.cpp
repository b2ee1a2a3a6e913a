/*
 * Runs the content build from the command line, prints a line for each source that failed, and
 * reports failure to the caller if there was one.
 */
#include "ContentBuilder.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv) try {
    // Index 0 is the program's name and 1 to 3 are the folders.
    constexpr int FirstGenerated = 4;
    if (argc < FirstGenerated) {
        std::cerr << "usage: qingya-content SOURCE OUTPUT PICTURE_CACHE [GENERATED_FILE...]\n";
        return EXIT_FAILURE;
    }
    const auto errors =
        Qingya::ContentBuild::Build({argv[1], argv[2], argv[3]}, {argv + FirstGenerated, argv + argc});
    for (const auto& error : errors) {
        std::cerr << error << '\n';
    }
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "qingya-content: " << error.what() << '\n';
    return EXIT_FAILURE;
}
