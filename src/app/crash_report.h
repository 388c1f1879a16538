// The crash reporter of the client and its callback that attaches two text files to each report.
#pragma once

// Sets up the reporter with the operator's names, version "1.0.5" and OnCrashReport; false when
// the build leaves faults to the sanitizers (unless evenUnderSanitizers, for tests).
bool InstallCrashReporter(bool evenUnderSanitizers = false);
// For code 80 writes "file1.txt" (fault code and memory in MB) and "file2.txt" (the report's
// backtrace path) in the temporary folder and attaches both; any other code does nothing. False.
bool OnCrashReport(int code, void* value1, void* value2);
