# Shorter cold builds: every library, program and test program compiles its sources in unity
# batches (the benchmarks compile file by file), and every target reuses the precompiled headers
# of its layer. A layer is the highest Qt module the target links (Core, Gui or Widgets), with Google
# Test for the tests, so a target never sees a header of a module it does not link through its
# precompiled headers either.

# Sources per unity batch: more sources per batch parse the shared headers fewer times, fewer
# keep the batches small enough to compile in parallel and to rebuild after a change.
set(TARN_UNITY_BATCH_SIZE 8 CACHE STRING "Sources compiled together in one unity batch")

set(TARN_PCH_STANDARD
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits> <map> <memory>
    <optional> <set> <string> <string_view> <tuple> <unordered_map> <utility> <variant> <vector>)
set(TARN_PCH_Core
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QObject> <QProcess> <QRegularExpression> <QSet> <QString> <QStringList> <QStringView>
    <QTemporaryDir> <QTimer> <QVariant> <QtGlobal>)
set(TARN_PCH_Gui
    <QColor> <QFont> <QFontMetricsF> <QGuiApplication> <QImage> <QKeyEvent> <QPainter>)
set(TARN_PCH_Widgets
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QLabel> <QLineEdit>
    <QPushButton> <QWidget>)
set(TARN_PCH_Test <gtest/gtest.h> <gmock/gmock.h>)

# tarn_pch_layer(out target): the precompiled header set the target uses (core, gui, widgets,
# test_core, test_gui or test_widgets: the tests are the targets over the test support library),
# empty for a target that does not link Qt.
function(tarn_pch_layer out target)
    get_target_property(links ${target} LINK_LIBRARIES)
    set(layer)
    if(links)
        tarn_link_closure(closure ${links})
        if(Qt6::Widgets IN_LIST closure)
            set(layer widgets)
        elseif(Qt6::Gui IN_LIST closure)
            set(layer gui)
        elseif(Qt6::Core IN_LIST closure)
            set(layer core)
        endif()
        if(layer AND tarn_test_support IN_LIST closure)
            set(layer test_${layer})
        endif()
    endif()
    set(${out} ${layer} PARENT_SCOPE)
endfunction()

# tarn_pch_host(layer): the target that compiles the layer's precompiled headers, made on first
# use. It carries only the definitions every target of the layer has, since a target whose
# definitions differ from those the headers were compiled with cannot use them.
function(tarn_pch_host layer)
    set(host tarn_pch_${layer})
    if(TARGET ${host})
        return()
    endif()
    set(source ${CMAKE_BINARY_DIR}/pch/${layer}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "")
    endif()
    add_library(${host} OBJECT ${source})
    set_target_properties(${host} PROPERTIES AUTOMOC OFF)
    set(headers ${TARN_PCH_STANDARD} ${TARN_PCH_Core})
    set(modules Qt6::Core)
    if(layer MATCHES "gui|widgets")
        list(APPEND headers ${TARN_PCH_Gui})
        list(APPEND modules Qt6::Gui)
    endif()
    if(layer MATCHES "widgets")
        list(APPEND headers ${TARN_PCH_Widgets})
        list(APPEND modules Qt6::Widgets)
    endif()
    if(layer MATCHES "^test_")
        find_package(GTest REQUIRED)
        list(APPEND headers ${TARN_PCH_Test})
        list(APPEND modules GTest::gtest GTest::gmock)
    endif()
    target_link_libraries(${host} PRIVATE ${modules})
    target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

# tarn_unity_batches(target): compiles the target's sources in batches, each a file in the build
# folder that includes them by their path relative to it, so that the compiler cache finds the
# batch again in a checkout at another path. A source with options of its own is compiled alone.
function(tarn_unity_batches target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(unity_dir ${CMAKE_BINARY_DIR}/unity/${target})
    set(batch)
    set(batches)
    set(members)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
        string(FIND ${path} ${CMAKE_BINARY_DIR}/ generated)
        if(generated EQUAL 0)
            continue()
        endif()
        set(own_options FALSE)
        foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
            get_source_file_property(value ${path} DIRECTORY ${dir} ${property})
            if(value)
                set(own_options TRUE)
            endif()
        endforeach()
        if(own_options)
            continue()
        endif()
        file(RELATIVE_PATH relative ${unity_dir} ${path})
        string(APPEND batch "#include \"${relative}\"\n")
        list(APPEND members ${path})
        list(LENGTH members count)
        math(EXPR full "${count} % ${TARN_UNITY_BATCH_SIZE}")
        if(full EQUAL 0)
            list(APPEND batches "${batch}")
            set(batch)
        endif()
    endforeach()
    if(batch)
        list(APPEND batches "${batch}")
    endif()
    list(LENGTH members count)
    if(count LESS 2)
        return()
    endif()
    set(index 0)
    set(unity_sources)
    foreach(batch IN LISTS batches)
        set(file ${unity_dir}/unity_${index}.cpp)
        set(old)
        if(EXISTS ${file})
            file(READ ${file} old)
        endif()
        if(NOT old STREQUAL batch)
            file(WRITE ${file} "${batch}")
        endif()
        list(APPEND unity_sources ${file})
        math(EXPR index "${index} + 1")
    endforeach()
    set_source_files_properties(${members} DIRECTORY ${dir} PROPERTIES HEADER_FILE_ONLY ON)
    set_source_files_properties(${unity_sources} DIRECTORY ${dir} PROPERTIES SKIP_AUTOGEN ON)
    # GCC takes every source after the first in a batch for a header, and warns of each of its
    # types that uses a file-private one; in a batch that is what a source's own types do.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_source_files_properties(${unity_sources} DIRECTORY ${dir} PROPERTIES
                                    COMPILE_OPTIONS -Wno-subobject-linkage)
    endif()
    target_sources(${target} PRIVATE ${unity_sources})
endfunction()

# Gives every C++ target of the project its unity batches and its layer's precompiled headers.
# The client library, built with hidden symbols, compiles its own headers as they are, so that
# what it exports stays the same.
function(tarn_speed_up_targets)
    tarn_targets_in(${CMAKE_SOURCE_DIR} targets)
    # A shared library takes in only the archive members it uses, and the libraries it needs at
    # run time follow from them: the static libraries it links keep one object per source, so
    # that a batch does not bring in a neighbour's dependencies.
    set(whole_sources)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "SHARED_LIBRARY")
            get_target_property(links ${target} LINK_LIBRARIES)
            if(links)
                tarn_link_closure(closure ${links})
                list(APPEND whole_sources ${closure})
            endif()
        endif()
    endforeach()
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
           OR target MATCHES "^tarn_pch_")
            continue()
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        get_target_property(type ${target} TYPE)
        if(NOT dir MATCHES "^${CMAKE_SOURCE_DIR}/bench(/|$)"
           AND NOT (type STREQUAL "STATIC_LIBRARY" AND target IN_LIST whole_sources))
            tarn_unity_batches(${target})
        endif()
        get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
        if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR visibility)
            continue()
        endif()
        tarn_pch_layer(layer ${target})
        if(layer)
            tarn_pch_host(${layer})
            set_target_properties(${target} PROPERTIES
                                  PRECOMPILE_HEADERS_REUSE_FROM tarn_pch_${layer})
        endif()
    endforeach()
endfunction()
