// The source the Windows tests' precompiled headers are made with
// (ktest_precompiled in CMakeLists.txt); it holds nothing of its own.
