#pragma once

namespace TarnIndex::Initializers {

// With CreateFoldersOnly false: on the first run for the user (preference "Initialized" not
// True), sets the index, backup and template folders and the user dictionary to their places
// under the documents folder, records them, creates the folders and an empty dictionary and
// marks the set-up done. With it true: creates the index, backup and template folders that the
// program settings name and that are missing, with all their parents. Every step that fails is
// skipped; the process's working folder is left alone.
void InitFileLocations(bool CreateFoldersOnly);

} // namespace TarnIndex::Initializers
