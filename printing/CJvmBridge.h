#pragma once

#include "CString.h"

#include <QString>

class QLibrary;
struct JavaVM_;
struct JNIEnv_;

// The Java VM of the testing-mode PDF maker: finds libjvm.so, binds its
// invocation entry points at run time, creates the VM once and drives the
// outside renderer (class "a/b/a1") through JNI. One per process, used on the
// GUI thread only: the JNI environment it keeps is that thread's.
class CJvmBridge
{
public:
    // Result codes. Every failure is negative; Form_Return::printReturnLocal
    // turns those of ensureLoaded into its own 110.
    enum Result {
        JVM_OK = 0,
        JVM_NO_DEFAULT_ARGS_ENTRY = -3,
        JVM_NO_CREATED_VMS_ENTRY = -4,
        JVM_NO_CREATE_ENTRY = -5,
        JVM_VERSION_REFUSED = -7,
        JVM_NOT_CREATED = -10,
        JVM_CLASS_PATH_TOO_LONG = -11, // would not fit the option buffer
        JVM_NOT_FOUND = -21,
        RENDERER_NO_CLASS = -101,
        RENDERER_NO_CONSTRUCTOR = -102,
        RENDERER_NO_PDF_FOLDER_METHOD = -103, // "if"(String)
        RENDERER_NO_XML_FOLDER_METHOD = -104, // "a"(String)
        RENDERER_NO_OUTPUT_FOLDER_METHOD = -105, // "a"(bytes)
        RENDERER_NO_DOCUMENT_METHOD = -106, // "if"(bytes) returning int
        RENDERER_NO_FINISH_METHOD = -107, // "a"(int, int) returning int
        RENDERER_NOT_CREATED = -108,
        RENDERER_PDF_FOLDER_TEXT = -109,
        RENDERER_FOLDER_TEXT = -111, // the XML folder string or the output-folder bytes
        RENDERER_NO_VALUE_METHOD = -112, // "if"(int)
        RENDERER_DOCUMENT_FAILED = -116, // "if"(bytes): not 0, 5166 or 5167
        RENDERER_FINISH_FAILED = -117, // "a"(int, int): not 0
        RENDERER_NO_NEW = -120,
        RENDERER_NO_TRY = -121,
        RENDERER_NO_INT = -122,
        RENDERER_NO_VALUE_A = -123, // "a"(int)
        RENDERER_NO_DO = -124,
        RENDERER_DOCUMENT_BYTES = -130,
    };

    // The option text "-Djava.class.path=" + the class path, terminating zero
    // included, fits a buffer of this size.
    static constexpr int CLASS_PATH_OPTION_SIZE = 2048;
    // So the class path takes at most this many bytes of UTF-8.
    static constexpr int MAX_CLASS_PATH_BYTES = 2029;

    static CJvmBridge& instance();

    // 0 when the VM is ready (created now or earlier), else a Result.
    int ensureLoaded();
    // Runs the renderer on the document; on success pdfPath holds the path
    // it reports (empty when it reports none). outputFolder null or empty:
    // the RetPdfPath preference.
    int printPdf(const QString& document, bool flag, int valueA, int valueB, int valueC, const char* outputFolder,
                 CString* pdfPath);
    // "<program folder>/../jre/lib/server/libjvm.so", else the JVMPATH
    // setting; only a file counts. 0 with the path, or JVM_NOT_FOUND.
    int locateJvm(QString& path);
    // Binds the library's entry points, creates the VM (once) and checks the
    // renderer class.
    int init();

    bool isLoaded() const { return m_loaded; }
    // Whether this process has a VM (it stays for the rest of the run).
    bool hasVm() const { return m_vm != nullptr; }

private:
    CJvmBridge() = default;
    // The library is left in place: once a VM was created its threads run
    // on until the process ends.
    ~CJvmBridge() = default;
    CJvmBridge(const CJvmBridge&) = delete;
    CJvmBridge& operator=(const CJvmBridge&) = delete;

    int createVm();
    int checkRenderer();
    // Drops a library that never got a VM, so the next try starts afresh.
    void releaseLibrary();

    QLibrary* m_library = nullptr;
    JavaVM_* m_vm = nullptr;
    JNIEnv_* m_env = nullptr;
    bool m_loaded = false;
    CString m_classPath;
    CString m_pdfFolder;
    CString m_xmlFolder;
};
