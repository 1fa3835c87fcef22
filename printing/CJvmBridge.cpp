/*
 * Loads a Java VM from a shared library and drives a renderer class in it to make a PDF. instance
 * holds the one bridge. ensureLoaded reads folders from the config, finds the VM library, resolves
 * its entry points, creates the VM with the class path and checks the renderer's methods. printPdf
 * loads on demand, then, inside one local frame, makes a renderer, sets its folders and values,
 * calls its steps in a fixed order, hands it the document as UTF-8 bytes and reads back the PDF's
 * path. Results are the class's Result codes, with JVM_OK for success.
 */
#include "CJvmBridge.h"

#include "TabWndApp.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <jni.h>

namespace {

using GetDefaultArgsFn = jint(JNICALL*)(void*);
using GetCreatedVmsFn = jint(JNICALL*)(JavaVM**, jsize, jsize*);
using CreateVmFn = jint(JNICALL*)(JavaVM**, void**, void*);

const char* const kRendererClass = "a/b/a1";
constexpr char kClassPathOption[] = "-Djava.class.path=";
// The buffer holds the prefix, at most MAX_CLASS_PATH_BYTES of class path and a closing zero, so a
// class path that passes the size check always fits.
static_assert(CJvmBridge::CLASS_PATH_OPTION_SIZE - (sizeof(kClassPathOption) - 1) - 1 ==
                  CJvmBridge::MAX_CLASS_PATH_BYTES,
              "the class path limit is what the option buffer leaves");

// Statuses of "if"(bytes) that mean a PDF was made.
constexpr jint kDocumentStatuses[] = {0, 5166, 5167};

// A Java exception left pending by the last call is cleared before the next
// JNI call (JNI allows nothing else meanwhile). True when there was one.
bool clearException(JNIEnv* env)
{
    // ExceptionDescribe prints the exception and its trace to the error stream before it is
    // cleared.
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

jmethodID findMethod(JNIEnv* env, jclass cls, const char* name, const char* signature)
{
    // A missing method gives null with its error already cleared, so the caller can make the next
    // JNI call.
    jmethodID id = env->GetMethodID(cls, name, signature);
    if (!id)
        env->ExceptionClear(); // NoSuchMethodError
    return id;
}

// Java strings are made from UTF-16, so every character (those outside the
// basic plane too) arrives as it is; "modified UTF-8" would change them.
jstring javaString(JNIEnv* env, const QString& text)
{
    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    jstring s = env->NewString(reinterpret_cast<const jchar*>(text.utf16()), text.size());
    if (!s)
        env->ExceptionClear();
    return s;
}

// A byte array holding the whole UTF-8 form of the text.
jbyteArray javaBytes(JNIEnv* env, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // A failed allocation or copy gives null with no exception left pending.
    jbyteArray bytes = env->NewByteArray(utf8.size());
    if (!bytes) {
        env->ExceptionClear();
        return nullptr;
    }
    env->SetByteArrayRegion(bytes, 0, utf8.size(), reinterpret_cast<const jbyte*>(utf8.constData()));
    if (clearException(env))
        return nullptr;
    return bytes;
}

// The local references of one print go when it ends: the GUI thread never
// returns into Java, so nothing would free them otherwise.
class LocalFrame
{
public:
    explicit LocalFrame(JNIEnv* env)
        : m_env(env)
        , m_pushed(env->PushLocalFrame(32) == 0)
    {
        // Only a frame that was pushed is popped; a failed push has its pending error cleared and
        // leaves nothing to pop.
        if (!m_pushed)
            env->ExceptionClear();
    }
    ~LocalFrame()
    {
        if (m_pushed)
            m_env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
    bool m_pushed;
};

} // namespace

CJvmBridge& CJvmBridge::instance()
{
    // A function-local static: one bridge for the process, made on the first call.
    static CJvmBridge bridge;
    return bridge;
}

int CJvmBridge::locateJvm(QString& path)
{
    TabWndApp* app = theApp();
    // The candidates are tried in order, the jre beside appDir first and then the configured
    // JVMPATH; the first that is an existing file wins, with its path cleaned of ".." parts.
    const QString candidates[] = {
        QStringLiteral("%1/../jre/lib/server/libjvm.so").arg(app->appDir),
        app->config.JVMPATH,
    };
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) {
            path = QDir::cleanPath(candidate);
            return JVM_OK;
        }
    }
    return JVM_NOT_FOUND;
}

int CJvmBridge::ensureLoaded()
{
    if (m_loaded)
        return JVM_OK;
    const CT1AppConfig& config = theApp()->config;
    // The folders and class path are read from the config again on every call until a load
    // succeeds.
    m_pdfFolder = config.PDFPATH;
    m_xmlFolder = config.XMLPATH;
    m_classPath = config.JAVACLASSPATH;

    // A VM made by an earlier try stays the process's only one: only the
    // renderer is looked for again.
    if (m_vm) {
        const int result = checkRenderer();
        m_loaded = result == JVM_OK;
        return result;
    }

    QString path;
    const int located = locateJvm(path);
    if (located != JVM_OK)
        return located;
    m_library = new QLibrary(path);
    const int result = init();
    // The library is released only while no VM has been made from it; once a VM exists, its code
    // stays loaded and a later call only checks the renderer again.
    if (result == JVM_OK)
        m_loaded = true;
    else if (!m_vm)
        releaseLibrary();
    return result;
}

int CJvmBridge::init()
{
    struct EntryPoint
    {
        const char* name;
        Result missing;
    };
    static const EntryPoint kEntryPoints[] = {
        {"JNI_GetDefaultJavaVMInitArgs", JVM_NO_DEFAULT_ARGS_ENTRY},
        {"JNI_GetCreatedJavaVMs", JVM_NO_CREATED_VMS_ENTRY},
        {"JNI_CreateJavaVM", JVM_NO_CREATE_ENTRY},
    };
    QFunctionPointer entries[3] = {};
    // The entry points are resolved in turn, and the first missing one gives its own Result; when
    // the library itself could not load, its error is logged as well.
    for (int i = 0; i < 3; ++i) {
        entries[i] = m_library->resolve(kEntryPoints[i].name);
        if (!entries[i]) {
            if (!m_library->isLoaded())
                qWarning() << "Java VM library:" << m_library->errorString();
            std::fprintf(stderr, "JVM library did not contain %s entry point.\n", kEntryPoints[i].name);
            return kEntryPoints[i].missing;
        }
    }
    // JNI_GetCreatedJavaVMs only has to be present; it is not called here.
    const auto getDefaultArgs = reinterpret_cast<GetDefaultArgsFn>(entries[0]);
    const auto createVm = reinterpret_cast<CreateVmFn>(entries[2]);

    JavaVMInitArgs initArgs{};
    initArgs.version = JNI_VERSION_1_2;
    // A nonzero result means the VM refused the JNI 1.2 version asked for.
    if (getDefaultArgs(&initArgs) != 0)
        return JVM_VERSION_REFUSED;

    const QByteArray classPath = m_classPath.toUtf8();
    const int prefixSize = int(sizeof(kClassPathOption) - 1);
    // When the class path is over the limit, the VM is not tried at all.
    if (classPath.size() > MAX_CLASS_PATH_BYTES) {
        qWarning("Java class path of %d bytes is longer than the VM option takes", int(classPath.size()));
        return JVM_CLASS_PATH_TOO_LONG;
    }
    // The buffer starts zeroed, so after the two copies (the 18-byte prefix, then the class path
    // bytes) the option text ends with a zero.
    char optionText[CLASS_PATH_OPTION_SIZE] = {};
    std::memcpy(optionText, kClassPathOption, prefixSize);
    std::memcpy(optionText + prefixSize, classPath.constData(), classPath.size());

    JavaVMOption option{};
    option.optionString = optionText;
    // The version is set again, as getDefaultArgs was free to write to the structure.
    initArgs.version = JNI_VERSION_1_2;
    initArgs.nOptions = 1;
    initArgs.options = &option;
    // With JNI_FALSE, any option the VM does not know makes creation fail.
    initArgs.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // On failure, or when the VM or environment comes back null, m_vm stays unset, so ensureLoaded
    // releases the library.
    if (createVm(&vm, reinterpret_cast<void**>(&env), &initArgs) != 0 || !vm || !env)
        return JVM_NOT_CREATED;
    m_vm = vm;
    m_env = env;
    // The VM is kept even when the renderer check fails.
    return checkRenderer();
}

int CJvmBridge::checkRenderer()
{
    JNIEnv* env = m_env;
    // The frame frees the class reference when the check returns.
    LocalFrame frame(env);
    jclass cls = env->FindClass(kRendererClass);
    if (!cls) {
        env->ExceptionClear(); // NoClassDefFoundError
        return RENDERER_NO_CLASS;
    }
    struct Required
    {
        const char* name;
        const char* signature;
        Result missing;
    };
    static const Required kRequired[] = {
        {"<init>", "()V", RENDERER_NO_CONSTRUCTOR},
        {"if", "(Ljava/lang/String;)V", RENDERER_NO_PDF_FOLDER_METHOD},
        {"a", "(Ljava/lang/String;)V", RENDERER_NO_XML_FOLDER_METHOD},
        {"a", "([B)V", RENDERER_NO_OUTPUT_FOLDER_METHOD},
    };
    // The four methods are checked in order; the first missing one decides the result.
    for (const Required& method : kRequired) {
        if (!findMethod(env, cls, method.name, method.signature))
            return method.missing;
    }
    // Looked up here without a verdict; a print checks them.
    findMethod(env, cls, "if", "([B)I");
    // The ids are dropped; a missing method leaves no pending exception, as findMethod clears it.
    findMethod(env, cls, "a", "(II)I");
    return JVM_OK;
}

void CJvmBridge::releaseLibrary()
{
    if (!m_library)
        return;
    // The library is unloaded before the QLibrary is deleted, and the pointer is cleared, so a
    // second call does nothing.
    m_library->unload();
    delete m_library;
    m_library = nullptr;
}

int CJvmBridge::printPdf(const QString& document, bool flag, int valueA, int valueB, int valueC,
                         const char* outputFolder, CString* pdfPath)
{
    // The first print loads the VM; a load failure is returned as it is.
    if (!m_loaded) {
        const int loaded = ensureLoaded();
        if (loaded != JVM_OK)
            return loaded;
    }
    JNIEnv* env = m_env;
    // Every local reference made below is freed when the frame ends, on every return path.
    LocalFrame frame(env);

    // 1. The class and its methods.
    jclass cls = env->FindClass(kRendererClass);
    if (!cls) {
        env->ExceptionClear();
        return RENDERER_NO_CLASS;
    }
    struct Lookup
    {
        jmethodID* id;
        const char* name;
        const char* signature;
        Result missing;
    };
    jmethodID ctor = nullptr, setPdfFolder = nullptr, setXmlFolder = nullptr, setOutputFolder = nullptr;
    jmethodID setValueC = nullptr, renderDocument = nullptr, finish = nullptr;
    const Lookup required[] = {
        {&ctor, "<init>", "()V", RENDERER_NO_CONSTRUCTOR},
        {&setPdfFolder, "if", "(Ljava/lang/String;)V", RENDERER_NO_PDF_FOLDER_METHOD},
        {&setXmlFolder, "a", "(Ljava/lang/String;)V", RENDERER_NO_XML_FOLDER_METHOD},
        {&setOutputFolder, "a", "([B)V", RENDERER_NO_OUTPUT_FOLDER_METHOD},
    };
    for (const Lookup& method : required) {
        *method.id = findMethod(env, cls, method.name, method.signature);
        if (!*method.id)
            return method.missing;
    }
    // The path method is optional: a null id only skips step 9.
    const jmethodID reportPath = findMethod(env, cls, "if", "()Ljava/lang/String;");
    // These three are required; a missing one ends the print before any renderer is made.
    const Lookup further[] = {
        {&setValueC, "if", "(I)V", RENDERER_NO_VALUE_METHOD},
        {&renderDocument, "if", "([B)I", RENDERER_NO_DOCUMENT_METHOD},
        {&finish, "a", "(II)I", RENDERER_NO_FINISH_METHOD},
    };
    for (const Lookup& method : further) {
        *method.id = findMethod(env, cls, method.name, method.signature);
        if (!*method.id)
            return method.missing;
    }

    // 2. The renderer object.
    jobject renderer = env->NewObject(cls, ctor);
    if (!renderer) {
        clearException(env);
        return RENDERER_NOT_CREATED;
    }
    // "do" is looked up only after the renderer exists; when it is missing, the frame frees the
    // object on return.
    const jmethodID doStep = findMethod(env, cls, "do", "()V");
    if (!doStep)
        return RENDERER_NO_DO;

    // 3. The two folder settings.
    jstring pdfFolder = javaString(env, m_pdfFolder);
    if (!pdfFolder)
        return RENDERER_PDF_FOLDER_TEXT;
    // An exception thrown by a setter is printed and cleared, and the print goes on.
    env->CallVoidMethod(renderer, setPdfFolder, pdfFolder);
    clearException(env);
    jstring xmlFolder = javaString(env, m_xmlFolder);
    if (!xmlFolder)
        return RENDERER_FOLDER_TEXT;
    env->CallVoidMethod(renderer, setXmlFolder, xmlFolder);
    clearException(env);

    // 4. The output folder.
    const QString folder = (outputFolder && *outputFolder) ? QString::fromUtf8(outputFolder)
                                                           : QString(theApp()->config.RetPdfPath);
    // The folder is outputFolder when that is non-empty, else the configured RetPdfPath; it goes
    // as UTF-8 bytes, unlike the other two folders, which go as Java strings.
    jbyteArray folderBytes = javaBytes(env, folder);
    if (!folderBytes)
        return RENDERER_FOLDER_TEXT;
    env->CallVoidMethod(renderer, setOutputFolder, folderBytes);
    clearException(env);

    // 5.
    env->CallVoidMethod(renderer, setValueC, jint(valueC));
    // Exceptions from setting valueC and from "do" are cleared and ignored.
    clearException(env);
    env->CallVoidMethod(renderer, doStep);
    clearException(env);

    // 6. The steps looked up as they come.
    struct Step
    {
        const char* name;
        Result missing;
        bool wanted;
    };
    // Each wanted step is looked up and called in this order, and "try" is called only when
    // PrintHeader is off; a missing wanted step ends the print with its code.
    const Step steps[] = {
        {"new", RENDERER_NO_NEW, true},
        {"try", RENDERER_NO_TRY, !theApp()->config.PrintHeader},
        {"int", RENDERER_NO_INT, true},
    };
    for (const Step& step : steps) {
        if (!step.wanted)
            continue;
        const jmethodID id = findMethod(env, cls, step.name, "()V");
        if (!id)
            return step.missing;
        env->CallVoidMethod(renderer, id);
        clearException(env);
    }
    // A valueA of 0 skips the call; any other value is passed to "a"(I).
    if (valueA != 0) {
        const jmethodID id = findMethod(env, cls, "a", "(I)V");
        if (!id)
            return RENDERER_NO_VALUE_A;
        env->CallVoidMethod(renderer, id, jint(valueA));
        clearException(env);
    }

    // 7. The document.
    jbyteArray documentBytes = javaBytes(env, document);
    if (!documentBytes)
        return RENDERER_DOCUMENT_BYTES;
    // The document goes in as its UTF-8 bytes.
    const jint status = env->CallIntMethod(renderer, renderDocument, documentBytes);
    if (clearException(env))
        return RENDERER_DOCUMENT_FAILED;
    // Only a status listed in kDocumentStatuses lets the print go on; any other status, or an
    // exception, gives RENDERER_DOCUMENT_FAILED.
    if (std::find(std::begin(kDocumentStatuses), std::end(kDocumentStatuses), status) == std::end(kDocumentStatuses))
        return RENDERER_DOCUMENT_FAILED;

    // 8.
    const jint finished = env->CallIntMethod(renderer, finish, jint(flag ? 1 : 0), jint(valueB));
    // flag goes as 1 or 0, along with valueB; only a result of 0 with no exception passes.
    if (clearException(env) || finished != 0)
        return RENDERER_FINISH_FAILED;

    // 9. The path of the PDF, when the renderer tells it.
    if (reportPath) {
        auto reported = static_cast<jstring>(env->CallObjectMethod(renderer, reportPath));
        // An exception from the path method is treated as no path.
        if (clearException(env))
            reported = nullptr;
        // pdfPath is written only when a path came back and a place for it was given; otherwise it
        // is left as it was.
        if (reported && pdfPath) {
            const jsize length = env->GetStringLength(reported);
            // The characters are UTF-16 and not zero-ended, so the length from GetStringLength is
            // passed to fromUtf16.
            const jchar* chars = env->GetStringChars(reported, nullptr);
            if (chars) {
                *pdfPath = QString::fromUtf16(reinterpret_cast<const char16_t*>(chars), length);
                env->ReleaseStringChars(reported, chars);
            } else {
                env->ExceptionClear();
            }
        }
    }
    // JVM_OK once the finish step succeeded, whether or not a path was reported.
    return JVM_OK;
}
