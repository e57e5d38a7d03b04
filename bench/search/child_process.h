#pragma once
// Runs a program as a child process in the C locale and reads what it prints, for the
// benchmarks that compare whole processes.

#include <string>
#include <vector>

namespace lumenta::bench {

struct ChildRun {
    int exitStatus = -1;    // -1 when it did not start or did not exit by itself
    std::string output;     // its standard output, up to 4 KB
    double cpuSeconds = 0;  // user and system time of the child
};

ChildRun RunChild(const std::vector<std::string>& argv);

}  // namespace lumenta::bench
