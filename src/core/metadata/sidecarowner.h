#pragma once

// Whose a sidecar on disk is. One made in this run for another photo of the same name
// (IMG_1.xmp for IMG_1.CR2, beside IMG_1.JPG) is the sibling's: a photo written in place neither
// reads nor writes it.
enum class SidecarOwner { Photo, Sibling };
