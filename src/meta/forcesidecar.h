#pragma once

class SettingsView;

// Keep the GPS data of RAW and HEIF files in XMP sidecars. Loaded at start-up, changed only by
// the RAW-files dialog.
extern bool ForceSidecar;

bool ReadForceSidecar(const SettingsView &store);
void WriteForceSidecar(bool value, SettingsView &store);
