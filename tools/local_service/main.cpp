/*
 * Parses the command line, runs the server until a signal ends it, and reports the outcome as an
 * exit code: 0 after an orderly stop or a request for help, 1 if the server fails, 2 for wrong
 * arguments.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "local_service/server.h"

int main(int argc, char** argv) {
    Solitaire::LocalService::Options options;
    CLI::App app("A stand-in for Solitaire's online service, on this computer and with play money.",
                 "solitaire-service");
    app.add_option("--data-dir", options.dataDir, "Where the state is kept and client.json is written")
        ->required()
        ->type_name("DIR");
    app.add_option("--port", options.port, "By default the last one used if it is free, or else any")
        ->check(CLI::Range(0, 65535));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the help or the error here and returns 0 only for the former.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Blocked before any thread starts, so that they all leave these signals to sigwait.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        Solitaire::LocalService::Server server(options);
        server.Start();
        // std::endl flushes, so a program that reads this through a pipe gets the URL at once.
        std::cout << "Listening on " << server.Url() << std::endl;
        int received = 0;
        // Holds the main thread until one of the blocked signals arrives; they all lead to the
        // same stop.
        sigwait(&signals, &received);
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "solitaire-service: " << error.what() << '\n';
        return 1;
    }
}
