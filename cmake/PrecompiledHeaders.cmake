# Precompiled headers: the Qt and standard headers nearly every file includes are parsed once per build
# instead of once per file. Two small carrier targets make them, one for logic and one for window targets;
# every target of ours reuses the fitting one (kanalwerk_precompiled_headers, called from kanalwerk_strict).
# A carrier has the same flags and definitions as its users, else GCC refuses the header (-Winvalid-pch, an
# error under -Werror). The QtTest headers stay out: Qt defines QT_TESTCASE_BUILDDIR per test folder, and
# they read it.

# A ccache hit hashes the whole precompiled header (over 100 MiB with debug information): about 1 s of
# processor time per file against 0.03 s without one. So the headers are precompiled only where no ccache is
# there to hit (a fresh machine's first build, see scripts/build.sh), and for now only when asked for with
# -DKANALWERK_PCH=ON: a whole build with them has not been checked on every target yet.
option(KANALWERK_PCH "Precompile the common Qt headers" OFF)
if(KANALWERK_FUZZ)
    set(KANALWERK_PCH OFF)
endif()
# Both asked for: ccache caches files built with a precompiled header only when told that it cannot see
# the macros and time stamps inside it, and that the header is newer than the files using it is normal.
if(KANALWERK_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    find_program(ENV_PROGRAM env REQUIRED)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ENV_PROGRAM}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
    add_compile_options(-fpch-preprocess)
endif()

set(KANALWERK_PCH_CORE
    <algorithm> <functional> <memory> <optional> <span> <vector>
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QHash> <QList>
    <QObject> <QPointer> <QProcess> <QSaveFile> <QString> <QStringList> <QTemporaryDir> <QTextStream> <QTimer>
    <QUrl> <QVariant> <QtEndian>)
set(KANALWERK_PCH_GUI
    <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout> <QHeaderView>
    <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMessageBox> <QPainter> <QPushButton> <QTableView>
    <QToolButton> <QVBoxLayout> <QWidget>)

# Carriers: an object library of one empty file each.
function(kanalwerk_pch_carrier name)
    cmake_parse_arguments(C "" "" "HEADERS;LIBS" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp)
    target_link_libraries(${name} PRIVATE ${C_LIBS})
    target_precompile_headers(${name} PRIVATE ${C_HEADERS})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    kanalwerk_strict_flags(${name})
endfunction()

# Whether `target` sees the definitions of `module` (a Qt target such as Qt6::Widgets) through the public
# side of what it links.
function(kanalwerk_sees_module target module result)
    set(seen "")
    get_target_property(queue ${target} LINK_LIBRARIES)
    set(found FALSE)
    while(queue)
        list(POP_FRONT queue item)
        if(NOT item OR item MATCHES "^\\$<" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        if(item STREQUAL module)
            set(found TRUE)
            break()
        endif()
        if(TARGET ${item})
            get_target_property(aliased ${item} ALIASED_TARGET)
            if(aliased)
                list(APPEND queue ${aliased})
            endif()
            get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
            if(next)
                list(APPEND queue ${next})
            endif()
        endif()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(kanalwerk_precompiled_headers target)
    if(NOT KANALWERK_PCH)
        return()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY")
        return()
    endif()
    kanalwerk_sees_module(${target} Qt6::Widgets widgets)
    if(widgets)
        set(carrier kw_pch_gui)
    else()
        set(carrier kw_pch_core)
    endif()
    if(NOT TARGET ${carrier})
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${carrier})
endfunction()
