<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>With our software Kestra you can view and adjust the GPS positions in a map. It also lets you correct date and time of your photos. </source>
        <translation>Mit unserer Software Kestra können Sie die GPS-Positionen auf einer Karte ansehen und anpassen. Außerdem können Sie damit Datum und Uhrzeit Ihrer Fotos korrigieren. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>GPS-Datei öffnen</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>GPS-Exchange-Datei (*.gpx)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open GPS file...</source>
        <translation>GPS-Datei öffnen...</translation>
    </message>
    <message>
        <source>Select image folder...</source>
        <translation>Bildordner wählen...</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Bildordner wählen</translation>
    </message>
    <message>
        <source>Export matched photos...</source>
        <translation>Zugeordnete Fotos exportieren...</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Die auf dem Track platzierten Fotos als GPX-Wegpunkte speichern</translation>
    </message>
    <message>
        <source>Undo last run...</source>
        <translation>Letzten Durchlauf rückgängig machen...</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>Die Fotos eines Durchlaufs auf den Stand davor zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Time zone settings...</source>
        <translation>Zeitzoneneinstellungen...</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Zeitzoneneinstellungen</translation>
    </message>
    <message>
        <source>Geotag RAW files...</source>
        <translation>RAW-Dateien geotaggen...</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAW-Dateien geotaggen</translation>
    </message>
    <message>
        <source>Matching options...</source>
        <translation>Zuordnungsoptionen...</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Zuordnungsoptionen</translation>
    </message>
    <message>
        <source>Videos&apos; dates are local time</source>
        <translation>Aufnahmezeit von Videos ist Ortszeit</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Für Kameras, die in Videos die Ortszeit statt UTC speichern</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Was „Starten“ mit jedem Foto tut</translation>
    </message>
    <message>
        <source>Map...</source>
        <translation>Karte...</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Website von Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Folgen Sie uns</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>GPS file...</source>
        <translation>GPS-Datei...</translation>
    </message>
    <message>
        <source>Image folder...</source>
        <translation>Bildordner...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Include videos</source>
        <translation>Videos einbeziehen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Trackpunkte:</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>GPS-Trackdatei öffnen</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Bildordner wählen</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>Bilddateien:</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Ordner mit den Fotos wählen</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Letzten Durchlauf rückgängig machen</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Rückgängig zu machender Durchlauf:</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Zugeordnete Fotos exportieren</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Rückfrage</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Bleibt unverändert</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>Hat bereits GPS-Daten</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres Foto</numerusform>
            <numerusform>und %n weitere Fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Kartenkacheln nicht verfügbar: offline</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Fit track and photos</source>
        <translation>Track und Fotos einpassen</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Ziehen Sie Fotos aus der Vorschau auf die Karte, um sie zu platzieren.</translation>
    </message>
    <message>
        <source>Use the track&apos;s position again</source>
        <translation>Wieder die Position aus dem Track verwenden</translation>
    </message>
    <message>
        <source>Place selected photos here</source>
        <translation>Ausgewählte Fotos hier platzieren</translation>
    </message>
    <message>
        <source>Taken here</source>
        <translation>Hier aufgenommen</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Wählen Sie ein Foto aus und dann einen Punkt auf dem Track</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Zuordnungsoptionen</translation>
    </message>
    <message>
        <source>Camera clock correction (h:mm:ss):</source>
        <translation>Korrektur der Kamerauhr (h:mm:ss):</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Wird zum Aufnahmedatum jedes Fotos addiert: Eine Kamera, die 2 min 10 s vorgeht, braucht -0:02:10.</translation>
    </message>
    <message>
        <source>Set from a photo...</source>
        <translation>Aus Foto ermitteln...</translation>
    </message>
    <message>
        <source>Interpolate between track points</source>
        <translation>Zwischen Trackpunkten interpolieren</translation>
    </message>
    <message>
        <source>Skip photos further from the track than</source>
        <translation>Fotos überspringen bei Trackabstand über</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own UTC offset where it has one</source>
        <translation>Eigenen UTC-Versatz des Fotos nutzen, falls vorhanden</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp (UTC)</source>
        <translation>Auch den GPS-Zeitstempel (UTC) schreiben</translation>
    </message>
    <message>
        <source>Also write the place&apos;s name (city, region, country)</source>
        <translation>Auch den Ortsnamen (Stadt, Region, Land) schreiben</translation>
    </message>
    <message>
        <source>Leave out history points less accurate than</source>
        <translation>Verlaufspunkte weglassen bei Ungenauigkeit über</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Für Standortverläufe von Telefonen (.json-Dateien): Punkte mit schlechterer angegebener Genauigkeit werden nicht verwendet.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Corrections by camera (empty: the one above):</source>
        <translation>Korrekturen je Kamera (leer: die obige):</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Drifting clock: each photo of a clock adds a correction</source>
        <translation>Driftende Uhr: Jedes Uhrfoto fügt eine Korrektur hinzu</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Zwischen zwei Uhrfotos ändert sich die Korrektur linear mit der Zeit; vor dem ersten und nach dem letzten gilt die jeweils nächste.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel</source>
        <translation>Auch Bewegungsrichtung und Geschwindigkeit schreiben</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera faced</source>
        <translation>Auch als Blickrichtung der Kamera schreiben</translation>
    </message>
    <message>
        <source>Also write the fix quality (DOP, satellites, 2D/3D)</source>
        <translation>Auch die Fix-Qualität schreiben (DOP, Satelliten, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with HDOP above</source>
        <translation>Trackpunkte weglassen bei HDOP über</translation>
    </message>
    <message>
        <source>Leave out track points with fewer satellites than</source>
        <translation>Trackpunkte weglassen bei weniger Satelliten als</translation>
    </message>
    <message>
        <source>Use photos that have GPS data as track points</source>
        <translation>Fotos mit GPS-Daten als Trackpunkte verwenden</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>driftend, %n Uhrfoto</numerusform>
            <numerusform>driftend, %n Uhrfotos</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Alle anderen Kameras: %1 (ersetzt die obige)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Foto einer Uhr</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>Die Uhrzeit, die die Uhr zeigt (HH:MM:SS oder JJJJ:MM:TT HH:MM:SS):</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>Die Datei %1 ist keine Trackdatei: Sie enthält kein GPX-Dokument (es könnte z. B. eine Textdatei oder ein Bild sein).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>Die Datei %1 enthält keine Trackpunkte.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>Die Trackpunkte der Datei %1 haben keine Zeitangaben, daher kann ihnen kein Foto zugeordnet werden.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>Die Datei %1 enthält nur Wegpunkte und keinen Track, daher kann sie keine Fotos platzieren.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>Die Datei %1 enthält nur Wegpunkte oder Routen und keinen Track. Ihre Routenpunkte haben keine Zeitangaben, daher kann sie keine Fotos platzieren.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>Die Datei %1 enthält keinen Track, nur Routen, deren Punkte Zeitangaben haben; diese werden nicht als Track verwendet.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>Die Datei %1 enthält keinen Track, nur Routen, deren Punkte Zeitangaben haben. Die Routenpunkte als Track verwenden?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>Der zuvor geladene Track %1 bleibt geladen.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>Die Datei ist beschädigt (erster Fehler in Zeile %1), daher fehlen möglicherweise einige ihrer Trackpunkte. Gelesene Trackpunkte: %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>Die Datei %1 ist beschädigt (erster Fehler in Zeile %2), daher fehlen möglicherweise einige ihrer Trackpunkte. Daraus gelesene Trackpunkte: %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>Die Datei ist beschädigt (erster Fehler in Zeile %1, Byte %2), daher fehlen die Trackpunkte danach. Gelesene Trackpunkte: %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>Die Datei %1 ist beschädigt (erster Fehler in Zeile %2, Byte %3), daher fehlen die Trackpunkte danach. Daraus gelesene Trackpunkte: %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Diese JSON-Datei ist kein Standortverlauf eines Telefons. Erwartet wurde Googles Records.json (eine Liste „locations“), ein Monat aus der Semantic Location History („timelineObjects“) oder die Timeline.json des Telefons („semanticSegments“ oder „rawSignals“).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Diese Datei ist kein gültiges JSON (erster Fehler in Zeile %1, Byte %2). Erwartet wurde ein Standortverlauf eines Telefons: Googles Records.json (eine Liste „locations“), ein Monat aus der Semantic Location History („timelineObjects“) oder die Timeline.json des Telefons („semanticSegments“ oder „rawSignals“).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>Diese Dateien konnten nicht gelesen werden, daher besteht der Track aus den übrigen:
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Ein anderer Wayfixer-Durchlauf (Prozess %2) versieht gerade die Fotos in „%1“ mit Geotags. Zwei gleichzeitige Durchläufe könnten gegenseitig ihre Positionen überschreiben.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Ein anderer Wayfixer-Durchlauf versieht gerade die Fotos in „%1“ mit Geotags. Zwei gleichzeitige Durchläufe könnten gegenseitig ihre Positionen überschreiben.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Starten Sie erneut, sobald dieser beendet ist.</translation>
    </message>
    <message>
        <source>%1 (+%2 more)</source>
        <translation>%1 (+%2 weitere)</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>Zum Lesen von %1-Dateien wird das Programm gpsbabel benötigt, das nicht gefunden wurde.

Installieren Sie das Paket „gpsbabel“ und öffnen Sie die Datei erneut. GPX-Dateien werden ohne es gelesen.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabel konnte die Trackdatei nicht lesen:
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>kein Grund angegeben (Exit-Status %1)</translation>
    </message>
    <message>
        <source>gpsbabel did not finish reading the track file within %1 seconds.</source>
        <translation>gpsbabel hat das Lesen der Trackdatei nicht innerhalb von %1 Sekunden abgeschlossen.</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Alle Trackdateien (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>Der Ordner enthält keine unterstützte Bilddatei!</translation>
    </message>
    <message>
        <source>No supported images here; %1 in %2 subfolders: %3</source>
        <translation>Hier keine unterstützten Bilder; %1 in %2 Unterordnern: %3</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>Hier keine unterstützten Bilder; %1 in 1 Unterordner: %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>Aktivieren Sie „Unterordner einbeziehen“.</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>Verwenden Sie --recursive.</translation>
    </message>
    <message>
        <source>%1 in %2 folders</source>
        <translation>%1 in %2 Ordnern</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>Der Unterordner „%1“ kann nicht gelesen werden: Seine Fotos werden übersprungen.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>Browser konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1 Wegpunkt in „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1 waypoints in &quot;%2&quot;.</source>
        <translation>%1 Wegpunkte in „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>Die Hilfeseite %1 wurde nicht gefunden: Sie gehört neben das Programm oder in seinen installierten Datenordner.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>Die Datei %s ist schreibgeschützt. Möchten Sie die Änderungen wirklich speichern?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>Vorhandene GPS-Daten in %s überschreiben?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>Es liegt bei %1; laut Track bei %2, %3 davon entfernt.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>Es liegt bei %1; Sie haben es bei %2 platziert, %3 davon entfernt.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>Die Ortsnamen in %s überschreiben?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>ExifTool konnte nicht gestartet werden, daher kann kein Foto gelesen oder mit Geotags versehen werden.

Installieren Sie das Programm „exiftool“ (Debian-Paket libimage-exiftool-perl) und starten Sie Wayfixer neu.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifTool antwortet nicht mehr: Drei Fotos nacheinander erhielten keine Antwort, auch nicht von einem neu gestarteten ExifTool, daher wurde der Durchlauf beendet. Nicht erreichte Fotos: %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifTool nicht gefunden</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifTool hat die Datei unverändert gelassen: In diesem Format kann es keine GPS-Daten speichern</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Schreiben (von Hand platziert)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPS-Daten entfernen</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>GPS-Daten aus %1 entfernen</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>keine reguläre Datei, also kein Foto</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>kein unterstütztes Fotoformat, daher ausgelassen (unterstützt: %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifTool konnte die Datei nicht schreiben</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>etwas, das keine Datei ist (etwa ein Ordner oder ein Link), trägt den Namen ihrer XMP-Sidecar-Datei</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>die Datei ist ein symbolischer Link, durch den nicht geschrieben wird: Er könnte aus dem Ordner hinausführen</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>etwas trägt bereits den Namen der temporären Datei „%1“ von ExifTool, daher wurde die Datei nicht geschrieben</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>„%1“ entfernt, eine temporäre Datei, die ein früherer Durchlauf hinterlassen hat</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifTool hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifTool endete vor seiner Antwort (zwangsbeendet oder abgestürzt)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>die geschriebene Kopie konnte nicht an die Stelle der Datei gesetzt werden</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>das Rückgängig-Protokoll konnte nicht geschrieben werden (%1), daher wurde die Datei nicht geändert</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifTool hat keine Werte der zu sichernden Tags geliefert</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>das Protokoll nennt kein einfaches Tag („%1“), daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>der Dateiname ist kein gültiges UTF-8, daher kann er nicht an ExifTool übergeben werden</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>der Dateiname enthält einen Zeilenumbruch zusammen mit „$“ oder „@“, daher kann er nicht an ExifTool übergeben werden</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Eine temporäre Datei von ExifTool entfernt, die ein früherer Durchlauf hinterlassen hat.</translation>
    </message>
    <message>
        <source>Removed %1 temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>%1 temporäre Dateien von ExifTool entfernt, die frühere Durchläufe hinterlassen haben.</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>%1 nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>Die gezeigte Uhrzeit muss HH:MM:SS oder JJJJ:MM:TT HH:MM:SS lauten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>„%1“ hat kein lesbares Aufnahmedatum.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>Die gezeigte Uhrzeit liegt mehr als 9999 Stunden vom Aufnahmedatum von „%1“ entfernt.</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Automatisches Geotagging starten</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Verarbeitung läuft...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Fertig (1 Datei übersprungen).</translation>
    </message>
    <message>
        <source>Finished (skipped %1 files).</source>
        <translation>Fertig (%1 Dateien übersprungen).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation>Angehalten nach %1 von %2 Dateien.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped 1 file).</source>
        <translation>Angehalten nach %1 von %2 Dateien (1 Datei übersprungen).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped %3 files).</source>
        <translation>Angehalten nach %1 von %2 Dateien (%3 Dateien übersprungen).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>An einem %1 entfernten Trackpunkt platziert; der nächste Punkt ist %2 entfernt.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>In einer Pause zwischen zwei Tracksegmenten aufgenommen, %1 vom nächsten Punkt entfernt.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>Das Foto gibt UTC%1 an, die Zeitzoneneinstellung ergibt aber UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>Der Track (%1 bis %2) und die Fotos (%3 bis %4) überschneiden sich zeitlich nicht: Prüfen Sie die Zeitzone und die Kamerauhr.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Ortszeit (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Zeitzone %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Zeitzone %1, mit eigenen Regeln</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Zeitzone des jeweiligen Aufnahmeorts</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Zeitzone %1, Sommerzeit (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>Uhrkorrektur %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>Uhrkorrektur aus %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>eigene Uhrkorrekturen für %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>driftende Uhrkorrektur zwischen Uhrfotos</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpoliert</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>Abstandsgrenze %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>eigene UTC-Versätze der Fotos</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>GPS-Zeit geschrieben</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>Ortsnamen geschrieben</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>Richtung und Geschwindigkeit geschrieben</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>Kamerarichtung geschrieben</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>Fix-Qualität geschrieben</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>Punkte mit HDOP über %1 weggelassen</translation>
    </message>
    <message>
        <source>points with fewer than %1 satellites left out</source>
        <translation>Punkte mit weniger als %1 Satelliten weggelassen</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>Fotos mit GPS-Daten als Trackpunkte</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>Die Ortstabelle %1 konnte nicht gelesen werden (%2). Installieren Sie das Paket „libtimezonemap-data“, um Orte und Zeitzonen anhand der Position zu finden.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>enthält keine Orte</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Damit „%1“ hier platziert wird, wo der Track um %3 vorbeiführt, braucht die Kamerauhr eine Korrektur von %2.

%2 als Uhrkorrektur verwenden?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Damit „%1“ hier platziert wird, wo der Track um %3 vorbeiführt, braucht die Kamerauhr eine Korrektur von %2.

%2 als Uhrkorrektur für %4 verwenden?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>„%1“ hat kein lesbares Aufnahmedatum, daher kann keine Uhrkorrektur es platzieren.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>Der Track führt hier mehr als 9999 Stunden vom Aufnahmedatum von „%1“ entfernt vorbei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>„%1“ wurde noch nicht gelesen. Versuchen Sie es erneut, sobald die Vorschau es gelesen hat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>„%1“ ist kein Wayfixer-Durchlaufprotokoll (oder eines einer neueren Version), daher wurde nichts rückgängig gemacht.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Dieser Durchlauf wurde bereits rückgängig gemacht, daher wurde nichts getan.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Es gibt keinen Durchlauf zum Rückgängigmachen.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>Es gibt keinen Durchlauf „%1“.</translation>
    </message>
    <message>
        <source>Undone: %1 files set back, %2 sidecars the run made removed.</source>
        <translation>Rückgängig gemacht: %1 Dateien zurückgesetzt, %2 vom Durchlauf angelegte Sidecar-Dateien entfernt.</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>Das Protokoll endet mit einer beschädigten Zeile (der Durchlauf wurde abgebrochen); die Schreibvorgänge davor wurden rückgängig gemacht.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: seit dem Durchlauf geändert, unverändert gelassen</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1: nicht mehr vorhanden, übersprungen</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1: konnte nicht zurückgesetzt werden: %2</translation>
    </message>
    <message>
        <source>%1  %2  %3 photos</source>
        <translation>%1  %2  %3 Fotos</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(rückgängig gemacht)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>Die Fotos dieses Durchlaufs auf den Stand davor zurücksetzen?

%1

Seit dem Durchlauf geänderte Fotos bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>In das Foto schreiben</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>In %1 schreiben</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>Rückfrage: hat Ortsnamen</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>Rückfrage: hat GPS-Daten</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>Rückfrage: schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>Nicht schreibbar: Name der Sidecar-Datei belegt</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Nicht gelesen: ExifTool hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Noch nicht gelesen</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Überspringen: kein Aufnahmedatum</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Überspringen: jenseits der Abstandsgrenze</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Überspringen: Datei fehlt</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Überspringen: Name kann nicht an ExifTool übergeben werden</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Überspringen: symbolischer Link, wird nicht verfolgt</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Überspringen: keine GPS-Daten</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Überspringen: außerhalb des Tracks</translation>
    </message>
    <message>
        <source>%1 to write</source>
        <translation>%1 zu schreiben</translation>
    </message>
    <message>
        <source>%1 with GPS data (will ask)</source>
        <translation>%1 mit GPS-Daten (Rückfrage)</translation>
    </message>
    <message>
        <source>%1 write-protected (will ask)</source>
        <translation>%1 schreibgeschützt (Rückfrage)</translation>
    </message>
    <message>
        <source>%1 outside the track</source>
        <translation>%1 außerhalb des Tracks</translation>
    </message>
    <message>
        <source>%1 beyond the gap limit</source>
        <translation>%1 jenseits der Abstandsgrenze</translation>
    </message>
    <message>
        <source>%1 without a date</source>
        <translation>%1 ohne Datum</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 fehlende</translation>
    </message>
    <message>
        <source>%1 with unusable names</source>
        <translation>%1 mit unbrauchbaren Namen</translation>
    </message>
    <message>
        <source>%1 symbolic links</source>
        <translation>%1 symbolische Links</translation>
    </message>
    <message>
        <source>%1 that cannot be written</source>
        <translation>%1 nicht schreibbar</translation>
    </message>
    <message>
        <source>%1 not read</source>
        <translation>%1 nicht gelesen</translation>
    </message>
    <message>
        <source>%1 still to read</source>
        <translation>%1 noch zu lesen</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (%2 entfernt)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Trackzeit</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Aktuelle GPS-Daten</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Beim Starten</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Zeitprüfung</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start with selected photos only</source>
        <translation>Nur mit ausgewählten Fotos starten</translation>
    </message>
    <message>
        <source>Place at position...</source>
        <translation>An Position platzieren...</translation>
    </message>
    <message>
        <source>Remove GPS data...</source>
        <translation>GPS-Daten entfernen...</translation>
    </message>
    <message>
        <source>Clear placements</source>
        <translation>Platzierungen aufheben</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Wählen Sie zuerst die zu platzierenden Fotos aus.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>An Position platzieren</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Position für das Foto, etwa 47.1, 11.2 oder N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Position for the %1 photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Position für die %1 Fotos, etwa 47.1, 11.2 oder N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Die GPS-Daten (Position und GPS-Zeitstempel) von 1 Foto entfernen? Ein Foto, dessen Daten in einer Sidecar-Datei stehen, verliert sie dort.</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of %1 photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>Die GPS-Daten (Position und GPS-Zeitstempel) von %1 Fotos entfernen? Fotos, deren Daten in einer Sidecar-Datei stehen, verlieren sie dort.</translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAW-Dateien geotaggen</translation>
    </message>
    <message>
        <source>Save GPS data in XMP sidecar files only</source>
        <translation>GPS-Daten nur in XMP-Sidecar-Dateien speichern</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Vorhandene Sidecar-Dateien werden unabhängig von dieser Einstellung verwendet. Andernfalls werden die Metadaten direkt in die RAW-Dateien eingebettet.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Zeitzoneneinstellungen</translation>
    </message>
    <message>
        <source>Use local time</source>
        <translation>Ortszeit verwenden</translation>
    </message>
    <message>
        <source>Use local time (%1)</source>
        <translation>Ortszeit verwenden (%1)</translation>
    </message>
    <message>
        <source>Set time zone</source>
        <translation>Zeitzone festlegen</translation>
    </message>
    <message>
        <source>Daylight savings time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Zone by name, with its own summer time</source>
        <translation>Zeitzone nach Name, mit eigener Sommerzeitregel</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Beliebiger Teil des Namens: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Where each photo was taken</source>
        <translation>Wo das jeweilige Foto aufgenommen wurde</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Versieht Fotos anhand eines GPS-Tracks mit Geotags.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>GPS-Trackdateien, die beim Start geöffnet werden.</translation>
    </message>
</context>
</TS>
