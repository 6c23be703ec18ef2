#pragma once

class SettingsStore;
class MetadataEngine;

// The one metadata object, alive from start-up, before the main window, until exit. Its
// creation starts ExifTool; freeing it stops ExifTool.
extern MetadataEngine *GlobalMeta;

// Keep the GPS data of RAW and HEIF files in XMP sidecars. Loaded at start-up, changed only by
// the RAW-files dialog.
extern bool ForceSidecar;

bool readForceSidecar(const SettingsStore &store);
void writeForceSidecar(bool value, SettingsStore &store);
