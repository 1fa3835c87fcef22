# Debian's OpenJDK 17: the program is compiled against its jni.h and loads its
# libjvm.so at run time in testing mode; the tests compile their renderer
# with its javac. Always this folder, whatever other JDK is on the machine or
# on PATH. QUILLET_OPENJDK_HOME may name another folder of the same layout.
set(QUILLET_OPENJDK_HOME "" CACHE PATH "Folder of Debian's OpenJDK 17 (include/jni.h, bin/javac, lib/server/libjvm.so)")
if(NOT QUILLET_OPENJDK_HOME)
    file(GLOB _quillet_jdk_headers /usr/lib/jvm/java-17-openjdk-*/include/jni.h)
    list(SORT _quillet_jdk_headers)
    if(_quillet_jdk_headers)
        list(GET _quillet_jdk_headers 0 _quillet_jni_header)
        get_filename_component(_quillet_jdk_include "${_quillet_jni_header}" DIRECTORY)
        get_filename_component(_quillet_jdk_home "${_quillet_jdk_include}" DIRECTORY)
        set(QUILLET_OPENJDK_HOME "${_quillet_jdk_home}" CACHE PATH
            "Folder of Debian's OpenJDK 17 (include/jni.h, bin/javac, lib/server/libjvm.so)" FORCE)
    endif()
endif()
if(NOT EXISTS "${QUILLET_OPENJDK_HOME}/include/jni.h")
    message(FATAL_ERROR "jni.h of OpenJDK 17 not found: install openjdk-17-jdk-headless "
                        "(./run.sh and ./test.sh do) or set QUILLET_OPENJDK_HOME")
endif()
set(QUILLET_JNI_INCLUDE_DIRS "${QUILLET_OPENJDK_HOME}/include" "${QUILLET_OPENJDK_HOME}/include/linux")
