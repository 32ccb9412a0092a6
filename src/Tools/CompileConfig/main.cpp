/*
 * Command line entry: reads three required arguments into a `CompileJob`, registers the built-in
 * preprocessors and returns the status of `compileConfig`.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "Tools/CompileConfig/CompileConfig.h"
#include "Tools/CompileConfig/Preprocessors.h"
#include "engine_base/loader/Precompiled.h"

int main(int argc, char** argv) try {
    using namespace gamelayer;

    CompileJob job;
    CLI::App app{"Precompiles the tables of a map into .lbc files beside them.", "CompileConfig"};
    app.add_option("preprocessors", job.preprocessorList,
                   "File with one preprocessor folder on each line, such as " + std::string{commonPreprocessorFolder})
        ->required();
    app.add_option("configs", job.configList, "File with one table on each line, such as common/BlindBox.csv")
        ->required();
    app.add_option("map", job.configFolder, "The map's folder")->required();
    // Returns from `main` by itself on a bad command line or a request for help, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);

    std::cout << "CompileConfig " GAMELAYER_VERSION ", format " << Precompiled::formatName << '\n';
    ConfigLoader loader;
    // Comes before the call below, which moves the loader away with its preprocessors.
    registerPreprocessors(loader);
    return compileConfig(job, std::move(loader), std::cout);
} catch (const std::exception& error) {
    std::cout << "CompileConfig: " << error.what() << '\n';
    return 1;
}
