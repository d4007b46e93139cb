#pragma once

#include "app/config/PreferenceStore.h"
#include "app/frame/FilesDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tests {

// A temporary folder tree for the file dialog, the index folder "Tarn Index" inside it, no
// stored previous locations and no remembered folder; the preferences come back at the end.
class FileFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).canonicalPath();
        saved = TarnIndex::ProgramPreferences();
        TarnIndex::ProgramPreferences().IndexFolder = root + QStringLiteral("/Tarn Index/");
        TarnIndex::ProgramPreferences().RecentDirectories.clear();
        TarnIndex::FilesDialogs::SetRememberedFolder({});
        QDir(root).mkpath(QStringLiteral("Tarn Index"));
    }
    void TearDown() override {
        TarnIndex::ProgramPreferences() = saved;
        TarnIndex::FilesDialogs::SetRememberedFolder({});
    }

    // An empty file at `relative` below the root, its folders made; its full path.
    QString Make(const QString& relative) {
        const QString path = root + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir dir;
    QString root;
    TarnIndex::ProgramSettings saved;
};

} // namespace tests
