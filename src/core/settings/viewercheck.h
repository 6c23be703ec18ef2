#pragma once

// Whether one of the maker's photo viewers keeps settings for this user; decides whether the
// advertisement is shown after a run.
bool isViewerInstalled();
