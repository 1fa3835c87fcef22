#pragma once

// The whole run of the program: start-up, the main window, the event loop and
// the teardown. -1 when start-up fails, else the event loop's exit code.
int quilletMain(int& argc, char** argv);
