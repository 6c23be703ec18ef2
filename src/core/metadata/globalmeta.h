#pragma once

class SettingsView;
class TMeta;

// The one metadata object, alive from start-up, before the main window, until exit. Its
// creation starts ExifTool; freeing it stops ExifTool.
extern TMeta *GlobalMeta;

// Keep the GPS data of RAW and HEIF files in XMP sidecars. Loaded at start-up, changed only by
// the RAW-files dialog.
extern bool ForceSidecar;

bool ReadForceSidecar(const SettingsView &store);
void WriteForceSidecar(bool value, SettingsView &store);
