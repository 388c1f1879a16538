// The sample data set written by datakit into a temporary run folder, once per test program.
#pragma once
#include <string>

// Builds the folder on first use and makes it the working folder; empty when datakit failed.
const std::string& SampleRunDir();
// Back to the test's own working folder and the sample folder removed (at exit).
void RemoveSampleRunDir();
