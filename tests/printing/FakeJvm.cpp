// A library in the place of libjvm.so for the tests that need no real VM:
// built once per missing entry point (FAKE_WITHOUT_...). It writes what it
// is given to the file named by QUILLET_FAKEJVM_LOG, answers
// JNI_GetDefaultJavaVMInitArgs with QUILLET_FAKEJVM_DEFAULT_RESULT (0 when
// unset) and never creates a VM.
#include <jni.h>

#include <cstdio>
#include <cstdlib>

namespace {

// One line into the log; the option text may take the whole 2 KiB buffer.
void record(const char* line)
{
    const char* path = std::getenv("QUILLET_FAKEJVM_LOG");
    if (!path)
        return;
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s\n", line);
        std::fclose(f);
    }
}

} // namespace

extern "C" {

#ifndef FAKE_WITHOUT_DEFAULT_ARGS
JNIEXPORT jint JNICALL JNI_GetDefaultJavaVMInitArgs(void* args)
{
    const auto* initArgs = static_cast<JavaVMInitArgs*>(args);
    char line[64];
    std::snprintf(line, sizeof line, "default version=%x", unsigned(initArgs->version));
    record(line);
    const char* result = std::getenv("QUILLET_FAKEJVM_DEFAULT_RESULT");
    return result ? std::atoi(result) : 0;
}
#endif

#ifndef FAKE_WITHOUT_CREATED_VMS
JNIEXPORT jint JNICALL JNI_GetCreatedJavaVMs(JavaVM**, jsize, jsize* count)
{
    if (count)
        *count = 0;
    return 0;
}
#endif

#ifndef FAKE_WITHOUT_CREATE
JNIEXPORT jint JNICALL JNI_CreateJavaVM(JavaVM** vm, void** env, void* args)
{
    const auto* initArgs = static_cast<JavaVMInitArgs*>(args);
    char line[128];
    std::snprintf(line, sizeof line, "create version=%x options=%d ignore=%d", unsigned(initArgs->version),
                  int(initArgs->nOptions), int(initArgs->ignoreUnrecognized));
    record(line);
    for (int i = 0; i < initArgs->nOptions; ++i)
        record(initArgs->options[i].optionString);
    *vm = nullptr;
    *env = nullptr;
    return JNI_ERR;
}
#endif

} // extern "C"
