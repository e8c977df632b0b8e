#pragma once
// Running a program of the host and reading what it printed.
#include <string>
#include <vector>

namespace tavo::test {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error, in order of arrival
};

// Runs the program with its arguments (no shell involved in their quoting).
ProcessResult runProcess(const std::vector<std::string>& command);

}  // namespace tavo::test
