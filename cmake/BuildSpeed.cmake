# Shorter cold builds: every target compiles its sources in unity batches, and reuses the
# precompiled headers of its layer. A layer is the highest Qt module the target links (Core, Gui
# or Widgets), with Google Test for the tests, so a target never sees a header of a module it
# does not link through its precompiled headers either.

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

# Gives every C++ target of the project its unity batches and its layer's precompiled headers.
# The client library, built with hidden symbols, compiles its own headers as they are, so that
# what it exports stays the same.
function(tarn_speed_up_targets)
    tarn_targets_in(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
           OR target MATCHES "^tarn_pch_")
            continue()
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        if(NOT dir MATCHES "^${CMAKE_SOURCE_DIR}/tests(/|$)")
            set_target_properties(${target} PROPERTIES
                                  UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TARN_UNITY_BATCH_SIZE})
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
