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
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <source>Select image folder</source>
        <translation>Bildordner wählen</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Die auf dem Track platzierten Fotos als GPX-Wegpunkte speichern</translation>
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
        <source>Time zone settings</source>
        <translation>Zeitzoneneinstellungen</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAW-Dateien geotaggen</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Zuordnungsoptionen</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Für Kameras, die in Videos die Ortszeit statt UTC speichern</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Was „Starten“ mit jedem Foto tut</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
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
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open GPS file...</source>
        <translation>GPS-Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Select &amp;image folder...</source>
        <translation>&amp;Bildordner wählen...</translation>
    </message>
    <message>
        <source>&amp;Export matched photos...</source>
        <translation>Zugeordnete Fotos &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>Letzten Durchlauf &amp;rückgängig machen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Time zone settings...</source>
        <translation>&amp;Zeitzoneneinstellungen...</translation>
    </message>
    <message>
        <source>Geotag &amp;RAW files...</source>
        <translation>&amp;RAW-Dateien geotaggen...</translation>
    </message>
    <message>
        <source>&amp;Matching options...</source>
        <translation>Zuordnungs&amp;optionen...</translation>
    </message>
    <message>
        <source>&amp;Videos&apos; dates are local time</source>
        <translation>Aufnahmezeit von &amp;Videos ist Ortszeit</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>Vor&amp;schau...</translation>
    </message>
    <message>
        <source>M&amp;ap...</source>
        <translation>&amp;Karte...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Quorvel Systems &amp;Website</source>
        <translation>&amp;Website von Quorvel Systems</translation>
    </message>
    <message>
        <source>&amp;Follow Us</source>
        <translation>&amp;Folgen Sie uns</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Step 1: open the GPS track</source>
        <translation>Schritt 1: GPS-Track öffnen</translation>
    </message>
    <message>
        <source>Step 2: choose the image folder</source>
        <translation>Schritt 2: Bildordner wählen</translation>
    </message>
    <message>
        <source>Step 3: start</source>
        <translation>Schritt 3: starten</translation>
    </message>
    <message>
        <source>&amp;GPS file...</source>
        <translation>&amp;GPS-Datei...</translation>
    </message>
    <message>
        <source>GPS track file</source>
        <translation>GPS-Trackdatei</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Geltende Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Image folder...</source>
        <translation>&amp;Bildordner...</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Bildordner</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Include &amp;videos</source>
        <translation>&amp;Videos einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>File being processed</source>
        <translation>Datei in Bearbeitung</translation>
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
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Ziehen Sie Fotos aus der Vorschau auf die Karte, um sie zu platzieren.</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Wählen Sie ein Foto aus und dann einen Punkt auf dem Track</translation>
    </message>
    <message>
        <source>The track and the photos. The arrow keys move the map, + and - zoom.</source>
        <translation>Der Track und die Fotos. Die Pfeiltasten verschieben die Karte, + und - zoomen.</translation>
    </message>
    <message>
        <source>&amp;Fit track and photos</source>
        <translation>Track und Fotos &amp;einpassen</translation>
    </message>
    <message>
        <source>&amp;Use the track&apos;s position again</source>
        <translation>&amp;Wieder die Position aus dem Track verwenden</translation>
    </message>
    <message>
        <source>&amp;Place selected photos here</source>
        <translation>Ausgewählte Fotos hier &amp;platzieren</translation>
    </message>
    <message>
        <source>&amp;Taken here</source>
        <translation>&amp;Hier aufgenommen</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Zuordnungsoptionen</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Wird zum Aufnahmedatum jedes Fotos addiert: Eine Kamera, die 2 min 10 s vorgeht, braucht -0:02:10.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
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
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Zwischen zwei Uhrfotos ändert sich die Korrektur linear mit der Zeit; vor dem ersten und nach dem letzten gilt die jeweils nächste.</translation>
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
    <message>
        <source>Camera clock co&amp;rrection (h:mm:ss):</source>
        <translation>&amp;Korrektur der Kamerauhr (h:mm:ss):</translation>
    </message>
    <message>
        <source>Set from a &amp;photo...</source>
        <translation>Aus &amp;Foto ermitteln...</translation>
    </message>
    <message>
        <source>&amp;Interpolate between track points</source>
        <translation>Zwischen Trackpunkten &amp;interpolieren</translation>
    </message>
    <message>
        <source>S&amp;kip photos further from the track than</source>
        <translation>Fotos überspringen bei Trackabs&amp;tand über</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own &amp;UTC offset where it has one</source>
        <translation>Eigenen &amp;UTC-Versatz des Fotos nutzen, falls vorhanden</translation>
    </message>
    <message>
        <source>Also write the GPS &amp;time stamp (UTC)</source>
        <translation>Auch den GPS-&amp;Zeitstempel (UTC) schreiben</translation>
    </message>
    <message>
        <source>Also write the place&apos;s &amp;name (city, region, country)</source>
        <translation>Auch den Orts&amp;namen (Stadt, Region, Land) schreiben</translation>
    </message>
    <message>
        <source>Leave out history points less &amp;accurate than</source>
        <translation>&amp;Verlaufspunkte weglassen bei Ungenauigkeit über</translation>
    </message>
    <message>
        <source>Corrections &amp;by camera (empty: the one above):</source>
        <translation>Korrekturen &amp;je Kamera (leer: die obige):</translation>
    </message>
    <message>
        <source>&amp;Drifting clock: each photo of a clock adds a correction</source>
        <translation>&amp;Driftende Uhr: Jedes Uhrfoto fügt eine Korrektur hinzu</translation>
    </message>
    <message>
        <source>Also write the direction and &amp;speed of travel</source>
        <translation>Auch Bewegungs&amp;richtung und Geschwindigkeit schreiben</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera &amp;faced</source>
        <translation>Auch als &amp;Blickrichtung der Kamera schreiben</translation>
    </message>
    <message>
        <source>Also write the fix &amp;quality (DOP, satellites, 2D/3D)</source>
        <translation>Auch die Fix-&amp;Qualität schreiben (DOP, Satelliten, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with &amp;HDOP above</source>
        <translation>Trackpunkte weglassen bei &amp;HDOP über</translation>
    </message>
    <message>
        <source>Leave out track points with fe&amp;wer satellites than</source>
        <translation>Trackpunkte weglassen bei weniger &amp;Satelliten als</translation>
    </message>
    <message>
        <source>Use photos that have &amp;GPS data as track points</source>
        <translation>Fotos mit &amp;GPS-Daten als Trackpunkte verwenden</translation>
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
        <source>All track files (%1)</source>
        <translation>Alle Trackdateien (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>Der Ordner enthält keine unterstützte Bilddatei!</translation>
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
    <message numerus="yes">
        <source>%1 (+%n more)</source>
        <translation>
            <numerusform>%1 (+%n weitere)</numerusform>
            <numerusform>%1 (+%n weitere)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gpsbabel did not finish reading the track file within %n seconds.</source>
        <translation>
            <numerusform>gpsbabel hat das Lesen der Trackdatei nicht innerhalb von %n Sekunde abgeschlossen.</numerusform>
            <numerusform>gpsbabel hat das Lesen der Trackdatei nicht innerhalb von %n Sekunden abgeschlossen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No supported images here; %1 in %n subfolders: %2</source>
        <translation>
            <numerusform>Hier keine unterstützten Bilder; %1 in %n Unterordner: %2</numerusform>
            <numerusform>Hier keine unterstützten Bilder; %1 in %n Unterordnern: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n folders</source>
        <translation>
            <numerusform>%1 in %n Ordner</numerusform>
            <numerusform>%1 in %n Ordnern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n waypoints in &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Wegpunkt in „%1“ gespeichert.</numerusform>
            <numerusform>%n Wegpunkte in „%1“ gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>
            <numerusform>%n temporäre Datei von ExifTool entfernt, die ein früherer Durchlauf hinterlassen hat.</numerusform>
            <numerusform>%n temporäre Dateien von ExifTool entfernt, die frühere Durchläufe hinterlassen haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not written: %1</source>
        <translation>
            <numerusform>%n nicht geschrieben: %1</numerusform>
            <numerusform>%n nicht geschrieben: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished (skipped %n files).</source>
        <translation>
            <numerusform>Fertig (%n Datei übersprungen).</numerusform>
            <numerusform>Fertig (%n Dateien übersprungen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Angehalten nach %1 von %n Datei.</numerusform>
            <numerusform>Angehalten nach %1 von %n Dateien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped 1 file).</source>
        <translation>
            <numerusform>Angehalten nach %1 von %n Datei (1 Datei übersprungen).</numerusform>
            <numerusform>Angehalten nach %1 von %n Dateien (1 Datei übersprungen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped %2 files).</source>
        <translation>
            <numerusform>Angehalten nach %1 von %n Datei (%2 Dateien übersprungen).</numerusform>
            <numerusform>Angehalten nach %1 von %n Dateien (%2 Dateien übersprungen).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>points with fewer than %n satellites left out</source>
        <translation>
            <numerusform>Punkte mit weniger als %n Satellit weggelassen</numerusform>
            <numerusform>Punkte mit weniger als %n Satelliten weggelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n files set back, %1 sidecars the run made removed.</source>
        <translation>
            <numerusform>Rückgängig gemacht: %n Datei zurückgesetzt; entfernte, vom Durchlauf angelegte Sidecar-Dateien: %1.</numerusform>
            <numerusform>Rückgängig gemacht: %n Dateien zurückgesetzt; entfernte, vom Durchlauf angelegte Sidecar-Dateien: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n photos</source>
        <translation>
            <numerusform>%1  %2  %n Foto</numerusform>
            <numerusform>%1  %2  %n Fotos</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n to write</source>
        <translation>
            <numerusform>%n zu schreiben</numerusform>
            <numerusform>%n zu schreiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with GPS data (will ask)</source>
        <translation>
            <numerusform>%n mit GPS-Daten (Rückfrage)</numerusform>
            <numerusform>%n mit GPS-Daten (Rückfrage)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n write-protected (will ask)</source>
        <translation>
            <numerusform>%n schreibgeschützt (Rückfrage)</numerusform>
            <numerusform>%n schreibgeschützt (Rückfrage)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the track</source>
        <translation>
            <numerusform>%n außerhalb des Tracks</numerusform>
            <numerusform>%n außerhalb des Tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the gap limit</source>
        <translation>
            <numerusform>%n jenseits der Abstandsgrenze</numerusform>
            <numerusform>%n jenseits der Abstandsgrenze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a date</source>
        <translation>
            <numerusform>%n ohne Datum</numerusform>
            <numerusform>%n ohne Datum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n fehlt</numerusform>
            <numerusform>%n fehlen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with unusable names</source>
        <translation>
            <numerusform>%n mit unbrauchbarem Namen</numerusform>
            <numerusform>%n mit unbrauchbaren Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links</source>
        <translation>
            <numerusform>%n symbolischer Link</numerusform>
            <numerusform>%n symbolische Links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be written</source>
        <translation>
            <numerusform>%n nicht schreibbar</numerusform>
            <numerusform>%n nicht schreibbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not read</source>
        <translation>
            <numerusform>%n nicht gelesen</numerusform>
            <numerusform>%n nicht gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still to read</source>
        <translation>
            <numerusform>%n noch zu lesen</numerusform>
            <numerusform>%n noch zu lesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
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
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Die GPS-Daten (Position und GPS-Zeitstempel) von 1 Foto entfernen? Ein Foto, dessen Daten in einer Sidecar-Datei stehen, verliert sie dort.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Photos read</source>
        <translation>Gelesene Fotos</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Start with s&amp;elected photos only</source>
        <translation>Nur mit aus&amp;gewählten Fotos starten</translation>
    </message>
    <message>
        <source>&amp;Place at position...</source>
        <translation>An Position &amp;platzieren...</translation>
    </message>
    <message>
        <source>&amp;Remove GPS data...</source>
        <translation>GPS-Daten &amp;entfernen...</translation>
    </message>
    <message>
        <source>C&amp;lear placements</source>
        <translation>Platzierungen auf&amp;heben</translation>
    </message>
    <message numerus="yes">
        <source>Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>
            <numerusform>Position für %n Foto, etwa 47.1, 11.2 oder N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
            <numerusform>Position für die %n Fotos, etwa 47.1, 11.2 oder N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>
            <numerusform>Die GPS-Daten (Position und GPS-Zeitstempel) von %n Foto entfernen? Ein Foto, dessen Daten in einer Sidecar-Datei stehen, verliert sie dort.</numerusform>
            <numerusform>Die GPS-Daten (Position und GPS-Zeitstempel) von %n Fotos entfernen? Fotos, deren Daten in einer Sidecar-Datei stehen, verlieren sie dort.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAW-Dateien geotaggen</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Vorhandene Sidecar-Dateien werden unabhängig von dieser Einstellung verwendet. Andernfalls werden die Metadaten direkt in die RAW-Dateien eingebettet.</translation>
    </message>
    <message>
        <source>&amp;Save GPS data in XMP sidecar files only</source>
        <translation>GPS-Daten nur in XMP-Sidecar-Dateien &amp;speichern</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Zeitzoneneinstellungen</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Beliebiger Teil des Namens: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Use &amp;local time</source>
        <translation>Orts&amp;zeit verwenden</translation>
    </message>
    <message>
        <source>Use &amp;local time (%1)</source>
        <translation>Orts&amp;zeit verwenden (%1)</translation>
    </message>
    <message>
        <source>&amp;Set time zone</source>
        <translation>Zeitzone &amp;festlegen</translation>
    </message>
    <message>
        <source>&amp;Daylight savings time</source>
        <translation>&amp;Sommerzeit</translation>
    </message>
    <message>
        <source>Zone by &amp;name, with its own summer time</source>
        <translation>Zeitzone nach &amp;Name, mit eigener Sommerzeitregel</translation>
    </message>
    <message>
        <source>&amp;Where each photo was taken</source>
        <translation>&amp;Wo das jeweilige Foto aufgenommen wurde</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Search the zone names</source>
        <translation>Zeitzonennamen durchsuchen</translation>
    </message>
    <message>
        <source>Zone names</source>
        <translation>Zeitzonennamen</translation>
    </message>
</context>
<context>
    <name>TypedPosition</name>
    <message>
        <source>Only one comma may part the latitude from the longitude.</source>
        <translation>Breite und Länge dürfen nur durch ein einziges Komma getrennt sein.</translation>
    </message>
    <message>
        <source>There are more than two hemisphere letters.</source>
        <translation>Es gibt mehr als zwei Buchstaben für die Himmelsrichtung.</translation>
    </message>
    <message>
        <source>A sign stands after the longitude.</source>
        <translation>Hinter der Länge steht ein Vorzeichen.</translation>
    </message>
    <message>
        <source>A hemisphere is given twice.</source>
        <translation>Eine Himmelsrichtung ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>There are more numbers than a latitude and a longitude hold (decimals take a point, not a comma).</source>
        <translation>Es gibt mehr Zahlen, als eine Breite und eine Länge enthalten (Dezimalstellen mit Punkt, nicht mit Komma).</translation>
    </message>
    <message>
        <source>There are more numbers than degrees, minutes and seconds.</source>
        <translation>Es gibt mehr Zahlen als Grad, Minuten und Sekunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows no number.</source>
        <translation>„%1“ folgt auf keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where %2 belong.</source>
        <translation>„%1“ steht dort, wo %2 hingehören.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a position.</source>
        <translation>„%1“ gehört nicht in eine Position.</translation>
    </message>
    <message>
        <source>Type a latitude and a longitude, such as 47.1, 11.2.</source>
        <translation>Geben Sie eine Breite und eine Länge ein, etwa 47.1, 11.2.</translation>
    </message>
    <message>
        <source>A longitude is needed after the latitude.</source>
        <translation>Nach der Breite wird eine Länge benötigt.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be below 60.</source>
        <translation>Minuten und Sekunden müssen kleiner als 60 sein.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a fraction.</source>
        <translation>Nur der letzte Wert von Grad, Minuten und Sekunden darf Nachkommastellen haben.</translation>
    </message>
    <message>
        <source>Both halves name the same axis: one needs N or S, the other E or W.</source>
        <translation>Beide Hälften nennen dieselbe Achse: Eine braucht N oder S, die andere E oder W.</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90.</source>
        <translation>Die Breite muss zwischen -90 und 90 liegen.</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 180.</source>
        <translation>Die Länge muss zwischen -180 und 180 liegen.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Track times become camera times by this computer&apos;s zone.</source>
        <translation>Trackzeiten werden über die Zeitzone dieses Computers zu Kamerazeiten.</translation>
    </message>
    <message>
        <source>Track times become camera times by the zone&apos;s fixed offset: a zone display text or any text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;.</source>
        <translation>Trackzeiten werden über den festen Versatz der Zeitzone zu Kamerazeiten: ein Anzeigetext einer Zeitzone oder ein beliebiger Text, der mit „(UTC+hh:mm)“ oder „(UTC-hh:mm)“ beginnt.</translation>
    </message>
    <message>
        <source>With --zone: one hour more (daylight saving time).</source>
        <translation>Mit --zone: eine Stunde mehr (Sommerzeit).</translation>
    </message>
    <message>
        <source>Track times become camera times by a zone&apos;s own rules, summer time included: a tz database name (Europe/Berlin), or auto for the zone of the place each track point was recorded.</source>
        <extracomment>auto is a value the option takes: keep it.</extracomment>
        <translation>Trackzeiten werden nach den eigenen Regeln einer Zeitzone zu Kamerazeiten, Sommerzeit eingeschlossen: ein Name aus der tz-Datenbank (Europe/Berlin) oder auto für die Zeitzone des Orts, an dem jeder Trackpunkt aufgezeichnet wurde.</translation>
    </message>
    <message>
        <source>Keep the GPS data of RAW and HEIF files in XMP sidecars.</source>
        <translation>GPS-Daten von RAW- und HEIF-Dateien in XMP-Sidecar-Dateien speichern.</translation>
    </message>
    <message>
        <source>Write the GPS data into RAW and HEIF files themselves.</source>
        <translation>GPS-Daten direkt in die RAW- und HEIF-Dateien schreiben.</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken before it is matched: a camera running 2 min 10 s fast takes -2:10. With CAMERA: (its model, or model and &quot;#serial&quot;) only for that camera&apos;s photos; repeat for each camera.</source>
        <translation>Wird vor der Zuordnung zum Aufnahmedatum jedes Fotos addiert: Eine Kamera, die 2 min 10 s vorgeht, braucht -2:10. Mit CAMERA (Modell oder Modell und „#Seriennummer“) nur für die Fotos dieser Kamera; für jede Kamera wiederholen.</translation>
    </message>
    <message>
        <source>Sets the correction from a photo of a clock (the GPS unit&apos;s or phone&apos;s screen): TIME is what the clock shows, HH:MM:SS on the photo&apos;s day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that camera&apos;s photos. Given more than once for a camera, the correction changes linearly in time between the clock photos (a drifting clock); before the first and after the last the nearest one&apos;s holds. Excludes --offset for the same camera.</source>
        <translation>Setzt die Korrektur anhand eines Fotos einer Uhr (Bildschirm des GPS-Geräts oder Telefons): TIME ist die Uhrzeit, die die Uhr zeigt, HH:MM:SS am Tag des Fotos oder YYYY:MM:DD HH:MM:SS. Mit CAMERA nur für die Fotos dieser Kamera. Mehrfach für eine Kamera angegeben, ändert sich die Korrektur zwischen den Uhrfotos linear mit der Zeit (driftende Uhr); vor dem ersten und nach dem letzten gilt die des jeweils nächsten. Schließt --offset für dieselbe Kamera aus.</translation>
    </message>
    <message>
        <source>Place each photo between the two track points around its date, in proportion to the time, instead of at the earlier one.</source>
        <translation>Jedes Foto zeitanteilig zwischen den beiden Trackpunkten um sein Datum platzieren statt am früheren.</translation>
    </message>
    <message>
        <source>Place each photo at the earlier track point.</source>
        <translation>Jedes Foto am früheren Trackpunkt platzieren.</translation>
    </message>
    <message>
        <source>Skip a photo taken further than this from the nearest track point of its segment; 0 sets no limit.</source>
        <translation>Ein Foto überspringen, das weiter als dieser Wert vom nächsten Trackpunkt seines Segments entfernt aufgenommen wurde; 0 setzt keine Grenze.</translation>
    </message>
    <message>
        <source>Leave out the points of a phone&apos;s location history (.json) whose stated accuracy is worse than this; 0 keeps them all. By default as in the window&apos;s settings, at first 200.</source>
        <translation>Punkte eines Standortverlaufs eines Telefons (.json) weglassen, deren angegebene Genauigkeit schlechter als dieser Wert ist; 0 behält alle. Standardmäßig wie in den Einstellungen des Fensters, anfangs 200.</translation>
    </message>
    <message>
        <source>Match a photo that records its UTC offset (OffsetTimeOriginal, else OffsetTime, else the zone of its date taken) by that offset instead of the zone setting.</source>
        <translation>Ein Foto, das seinen UTC-Versatz angibt (OffsetTimeOriginal, sonst OffsetTime, sonst die Zeitzone seines Aufnahmedatums), nach diesem Versatz statt nach der Zeitzoneneinstellung zuordnen.</translation>
    </message>
    <message>
        <source>Match every photo by the zone setting, as by default.</source>
        <translation>Jedes Foto nach der Zeitzoneneinstellung zuordnen (Standard).</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp: the matched moment in UTC.</source>
        <translation>Auch den GPS-Zeitstempel schreiben: den zugeordneten Zeitpunkt in UTC.</translation>
    </message>
    <message>
        <source>Write the position only, as by default.</source>
        <translation>Nur die Position schreiben (Standard).</translation>
    </message>
    <message>
        <source>Also write the nearest place&apos;s city, region, country and country code (offline, from the package libtimezonemap-data). Place names a photo has are kept unless --overwrite says yes.</source>
        <translation>Auch Stadt, Region, Land und Ländercode des nächsten Orts schreiben (offline, aus dem Paket libtimezonemap-data). Vorhandene Ortsnamen eines Fotos bleiben erhalten, außer --overwrite sagt yes.</translation>
    </message>
    <message>
        <source>Write no place names, as by default.</source>
        <translation>Keine Ortsnamen schreiben (Standard).</translation>
    </message>
    <message>
        <source>Also geotag the photos in every subfolder of FOLDER, folder by folder; hidden folders are left out, and a subfolder that cannot be read is named and skipped.</source>
        <translation>Auch die Fotos in allen Unterordnern von FOLDER geotaggen, Ordner für Ordner; versteckte Ordner werden ausgelassen, ein nicht lesbarer Unterordner wird genannt und übersprungen.</translation>
    </message>
    <message>
        <source>Only the photos directly in FOLDER.</source>
        <translation>Nur die Fotos direkt in FOLDER.</translation>
    </message>
    <message>
        <source>Also geotag the videos (MP4, MOV, M4V, 3GP and the other QuickTime-based kinds): the position goes into the video&apos;s QuickTime GPS coordinates, or its sidecar with --force-sidecar. Their dates are taken as UTC.</source>
        <translation>Auch die Videos geotaggen (MP4, MOV, M4V, 3GP und die anderen QuickTime-basierten Arten): Die Position kommt in die QuickTime-GPS-Koordinaten des Videos oder mit --force-sidecar in seine Sidecar-Datei. Ihre Daten gelten als UTC.</translation>
    </message>
    <message>
        <source>Leave videos out, as by default.</source>
        <translation>Videos auslassen (Standard).</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as the camera&apos;s local time, for cameras known to store it there rather than UTC.</source>
        <translation>Daten von Videos als Ortszeit der Kamera nehmen, für Kameras, die bekanntermaßen dort die Ortszeit statt UTC speichern.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as UTC, as by default.</source>
        <translation>Daten von Videos als UTC nehmen (Standard).</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel (GPSTrack, GPSSpeed in km/h): the track&apos;s own course and speed where it logged them, else those between the points around the photo.</source>
        <translation>Auch Bewegungsrichtung und Geschwindigkeit schreiben (GPSTrack, GPSSpeed in km/h): Kurs und Geschwindigkeit aus dem Track, wo er sie aufgezeichnet hat, sonst die zwischen den Punkten um das Foto.</translation>
    </message>
    <message>
        <source>Write no direction or speed of travel, as by default.</source>
        <translation>Keine Bewegungsrichtung und Geschwindigkeit schreiben (Standard).</translation>
    </message>
    <message>
        <source>Also write the direction of travel as the direction the camera faced (GPSImgDirection).</source>
        <translation>Auch die Bewegungsrichtung als Blickrichtung der Kamera schreiben (GPSImgDirection).</translation>
    </message>
    <message>
        <source>Write no camera direction, as by default.</source>
        <translation>Keine Kamerarichtung schreiben (Standard).</translation>
    </message>
    <message>
        <source>Also write the fix&apos;s quality where the track has it: GPSDOP from hdop (else pdop), GPSSatellites from sat, GPSMeasureMode from fix (2d or 3d).</source>
        <translation>Auch die Fix-Qualität schreiben, wo der Track sie enthält: GPSDOP aus hdop (sonst pdop), GPSSatellites aus sat, GPSMeasureMode aus fix (2d oder 3d).</translation>
    </message>
    <message>
        <source>Write no fix quality, as by default.</source>
        <translation>Keine Fix-Qualität schreiben (Standard).</translation>
    </message>
    <message>
        <source>Leave out track points with an HDOP above N before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Trackpunkte mit einem HDOP über N vor der Zuordnung weglassen; Punkte ohne HDOP-Angabe bleiben erhalten. 0 setzt keine Grenze.</translation>
    </message>
    <message>
        <source>Leave out track points seen by fewer than N satellites before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Trackpunkte, die weniger als N Satelliten gesehen haben, vor der Zuordnung weglassen; Punkte ohne Satellitenangabe bleiben erhalten. 0 setzt keine Grenze.</translation>
    </message>
    <message>
        <source>Use the photos in FOLDER that have GPS data of their own as track points too, at their GPS time stamp (else their date taken). Their own GPS data is kept unless --overwrite says yes.</source>
        <translation>Die Fotos in FOLDER, die eigene GPS-Daten haben, auch als Trackpunkte verwenden, zu ihrem GPS-Zeitstempel (sonst ihrem Aufnahmedatum). Ihre eigenen GPS-Daten bleiben erhalten, außer --overwrite sagt yes.</translation>
    </message>
    <message>
        <source>Use no photos as track points, as by default.</source>
        <translation>Keine Fotos als Trackpunkte verwenden (Standard).</translation>
    </message>
    <message>
        <source>Like --photos-as-track, with the photos of DIR instead.</source>
        <translation>Wie --photos-as-track, aber mit den Fotos aus DIR.</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Vorhandene GPS-Daten überschreiben: ask, yes oder no. Standard: ask, wenn die Standardeingabe ein Terminal ist, sonst no.</translation>
    </message>
    <message>
        <source>Change write-protected files: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Schreibgeschützte Dateien ändern: ask, yes oder no. Standard: ask, wenn die Standardeingabe ein Terminal ist, sonst no.</translation>
    </message>
    <message>
        <source>Read and decide everything, write nothing, and report what would be written.</source>
        <translation>Alles lesen und entscheiden, nichts schreiben und melden, was geschrieben würde.</translation>
    </message>
    <message>
        <source>Also save the photos placed on the track (written, or with --dry-run those that would be) as GPX waypoints: file name, time in UTC and position.</source>
        <translation>Die auf dem Track platzierten Fotos (die geschriebenen oder mit --dry-run die, die geschrieben würden) auch als GPX-Wegpunkte speichern: Dateiname, Zeit in UTC und Position.</translation>
    </message>
    <message>
        <source>ExifTool processes that read and write photos side by side; more than 4 are taken as 4. Default: one per processor core, at most 4. Questions, progress and lines come in file order whatever the number.</source>
        <translation>ExifTool-Prozesse, die nebeneinander Fotos lesen und schreiben; mehr als 4 gelten als 4. Standard: einer je Prozessorkern, höchstens 4. Fragen, Fortschritt und Zeilen kommen unabhängig von der Anzahl in Dateireihenfolge.</translation>
    </message>
    <message>
        <source>When another run is writing to FOLDER, wait until it has finished rather than end with status 6.</source>
        <translation>Wenn ein anderer Durchlauf in FOLDER schreibt, warten, bis er fertig ist, statt mit Status 6 zu enden.</translation>
    </message>
    <message>
        <source>Remove the position and the GPS time stamp from the photos (from the sidecar where a write would go there) instead of geotagging them; takes no TRACK. Write-protected files are asked about as for writes; photos without GPS data are skipped (no-gps).</source>
        <translation>Position und GPS-Zeitstempel aus den Fotos entfernen (aus der Sidecar-Datei, wo ein Schreibvorgang dorthin ginge), statt sie zu geotaggen; nimmt keinen TRACK. Bei schreibgeschützten Dateien wird wie beim Schreiben gefragt; Fotos ohne GPS-Daten werden übersprungen (no-gps).</translation>
    </message>
    <message>
        <source>Print nothing but errors and questions.</source>
        <translation>Nur Fehler und Fragen ausgeben.</translation>
    </message>
    <message>
        <source>Instead of geotagging: set the photos of a writing run back to what they were before it, and remove the sidecars it made. RUN is a number or name from --list-runs, or a journal file; the last run when none is given. Photos changed since the run are left alone.</source>
        <translation>Statt zu geotaggen: die Fotos eines schreibenden Durchlaufs auf den Stand davor zurücksetzen und die von ihm angelegten Sidecar-Dateien entfernen. RUN ist eine Nummer oder ein Name aus --list-runs oder eine Protokolldatei; ohne Angabe der letzte Durchlauf. Seit dem Durchlauf geänderte Fotos bleiben unverändert.</translation>
    </message>
    <message>
        <source>Instead of geotagging: list the writing runs that can be undone, the newest first: number, name, start, photos, whether undone, folder.</source>
        <translation>Statt zu geotaggen: die schreibenden Durchläufe auflisten, die rückgängig gemacht werden können, die neuesten zuerst: Nummer, Name, Start, Fotos, ob rückgängig gemacht, Ordner.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s and ExifTool&apos;s versions.</source>
        <translation>Die Versionen des Programms und von ExifTool anzeigen.</translation>
    </message>
    <message>
        <source>Geotags the photos in FOLDER from the GPS track in TRACK, with the
settings of the Wayfixer window. Photos may be named instead of a folder,
or besides one: they are taken in the order given, each FOLDER&apos;s photos
in name order; a file of a format the folder scan does not list is
reported and left out. With --remove-gps, removes the photos&apos; GPS data
instead. Several TRACK files are taken as one
track, each file&apos;s segments kept apart. A track in another format (FIT,
TCX, KML, NMEA, IGC, GeoJSON and more, told by the extension) is
converted by gpsbabel.

Prints a tab-separated line per photo: its path, the outcome (written,
would-write, failed, skipped, kept, held, not-reached, removed or
would-remove), for the first three and the last two the latitude,
longitude, altitude (empty for a removal) and target (photo or the
sidecar&apos;s path), for skipped the reason (no-date, outside-track, gap,
missing, bad-name, link or no-gps); last the final text. Exit status: 0
after a run, 1 when the track has no points, a TRACK file cannot be read
or no supported photo is found, 2 for bad usage, 3 when ExifTool cannot
be started or stops answering, 4 when the --export-gpx file cannot be
written, 5 when the run went through but a photo failed or a named file
was left out (skipped photos do not count), 6 when another run is
writing to a FOLDER or a PHOTO&apos;s folder (see --wait).</source>
        <extracomment>Wrap by hand, lines under 75 characters. The outcomes (written, would-write, ...), the reasons (no-date, outside-track, ...), photo and the option names are what scripts read: keep them in English.</extracomment>
        <translation>Versieht die Fotos in FOLDER anhand des GPS-Tracks in TRACK mit Geotags,
mit den Einstellungen des Wayfixer-Fensters. Statt eines Ordners oder
zusätzlich können Fotos einzeln genannt werden: Sie werden in der
angegebenen Reihenfolge bearbeitet, die Fotos jedes FOLDER in
Namensreihenfolge; eine Datei in einem Format, das die Ordnersuche nicht
aufführt, wird gemeldet und ausgelassen. Mit --remove-gps werden
stattdessen die GPS-Daten der Fotos entfernt. Mehrere TRACK-Dateien gelten
als ein Track, die Segmente jeder Datei bleiben getrennt. Ein Track in
einem anderen Format (FIT, TCX, KML, NMEA, IGC, GeoJSON und mehr, erkannt
an der Endung) wird von gpsbabel umgewandelt.

Gibt je Foto eine durch Tabulatoren getrennte Zeile aus: den Pfad, das
Ergebnis (written, would-write, failed, skipped, kept, held, not-reached,
removed oder would-remove), bei den ersten drei und den letzten zwei
Breite, Länge, Höhe (leer beim Entfernen) und Ziel (photo oder der Pfad
der Sidecar-Datei), bei skipped den Grund (no-date, outside-track, gap,
missing, bad-name, link oder no-gps); zuletzt den abschließenden Text.
Exit-Status: 0 nach einem Durchlauf, 1, wenn der Track keine Punkte hat,
eine TRACK-Datei nicht gelesen werden kann oder kein unterstütztes Foto
gefunden wird, 2 bei falscher Verwendung, 3, wenn ExifTool nicht gestartet
werden kann oder nicht mehr antwortet, 4, wenn die Datei von --export-gpx
nicht geschrieben werden kann, 5, wenn der Durchlauf abgeschlossen wurde,
aber ein Foto fehlschlug oder eine genannte Datei ausgelassen wurde
(übersprungene Fotos zählen nicht), 6, wenn ein anderer Durchlauf in einen
FOLDER oder den Ordner eines PHOTO schreibt (siehe --wait).</translation>
    </message>
    <message>
        <source>The GPS track files, one or more.</source>
        <translation>Die GPS-Trackdateien, eine oder mehrere.</translation>
    </message>
    <message>
        <source>The folders of photos, or photos by name, in the order to work on them; a named photo must be of a supported format.</source>
        <translation>Die Fotoordner oder einzeln genannte Fotos, in der Reihenfolge der Bearbeitung; ein genanntes Foto muss ein unterstütztes Format haben.</translation>
    </message>
    <message>
        <source>--undo and --list-runs exclude each other.</source>
        <translation>--undo und --list-runs schließen einander aus.</translation>
    </message>
    <message>
        <source>--undo takes one run at most.</source>
        <translation>--undo nimmt höchstens einen Durchlauf.</translation>
    </message>
    <message>
        <source>--list-runs takes no track or folder.</source>
        <translation>--list-runs nimmt keinen Track und keinen Ordner.</translation>
    </message>
    <message>
        <source>--local-time, --zone and --tz exclude each other.</source>
        <translation>--local-time, --zone und --tz schließen einander aus.</translation>
    </message>
    <message>
        <source>--dst needs --zone.</source>
        <translation>--dst erfordert --zone.</translation>
    </message>
    <message>
        <source>--zone takes a zone display text or a text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;, not &quot;%1&quot;.</source>
        <translation>--zone erwartet einen Anzeigetext einer Zeitzone oder einen Text, der mit „(UTC+hh:mm)“ oder „(UTC-hh:mm)“ beginnt, nicht „%1“.</translation>
    </message>
    <message>
        <source>--tz takes a tz database name such as Europe/Berlin, or auto, not &quot;%1&quot;.</source>
        <translation>--tz erwartet einen Namen aus der tz-Datenbank wie Europe/Berlin oder auto, nicht „%1“.</translation>
    </message>
    <message>
        <source>--force-sidecar and --no-force-sidecar exclude each other.</source>
        <translation>--force-sidecar und --no-force-sidecar schließen einander aus.</translation>
    </message>
    <message>
        <source>--offset takes [+|-][[H:]M:]S, such as -2:10, not &quot;%1&quot;.</source>
        <translation>--offset erwartet [+|-][[H:]M:]S, etwa -2:10, nicht „%1“.</translation>
    </message>
    <message>
        <source>--offset without a camera is given more than once.</source>
        <translation>--offset ohne Kamera ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>--offset names the camera &quot;%1&quot; more than once.</source>
        <translation>--offset nennt die Kamera „%1“ mehrfach.</translation>
    </message>
    <message>
        <source>--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not &quot;%1&quot;.</source>
        <translation>--sync erwartet PHOTO=TIME, etwa IMG_0001.JPG=10:02:15, nicht „%1“.</translation>
    </message>
    <message>
        <source>--offset and --sync exclude each other.</source>
        <translation>--offset und --sync schließen einander aus.</translation>
    </message>
    <message>
        <source>--interpolate and --no-interpolate exclude each other.</source>
        <translation>--interpolate und --no-interpolate schließen einander aus.</translation>
    </message>
    <message>
        <source>--max-gap takes a whole number of seconds, not &quot;%1&quot;.</source>
        <translation>--max-gap erwartet eine ganze Zahl von Sekunden, nicht „%1“.</translation>
    </message>
    <message>
        <source>--max-accuracy takes a whole number of metres, not &quot;%1&quot;.</source>
        <translation>--max-accuracy erwartet eine ganze Zahl von Metern, nicht „%1“.</translation>
    </message>
    <message>
        <source>--max-hdop takes a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--max-hdop erwartet eine Zahl von 0 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--min-sats takes a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--min-sats erwartet eine ganze Zahl von 0 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--track-photos takes a folder.</source>
        <translation>--track-photos erwartet einen Ordner.</translation>
    </message>
    <message>
        <source>--track-photos and --no-photos-as-track exclude each other.</source>
        <translation>--track-photos und --no-photos-as-track schließen einander aus.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1, not &quot;%1&quot;.</source>
        <translation>--jobs erwartet eine ganze Zahl ab 1, nicht „%1“.</translation>
    </message>
    <message>
        <source>--photo-offset and --no-photo-offset exclude each other.</source>
        <translation>--photo-offset und --no-photo-offset schließen einander aus.</translation>
    </message>
    <message>
        <source>--gps-time and --no-gps-time exclude each other.</source>
        <translation>--gps-time und --no-gps-time schließen einander aus.</translation>
    </message>
    <message>
        <source>--places and --no-places exclude each other.</source>
        <translation>--places und --no-places schließen einander aus.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 und --%2 schließen einander aus.</translation>
    </message>
    <message>
        <source>--%1 takes ask, yes or no, not &quot;%2&quot;.</source>
        <extracomment>%1 is an option&apos;s name; ask, yes and no are the values it takes.</extracomment>
        <translation>--%1 erwartet ask, yes oder no, nicht „%2“.</translation>
    </message>
    <message>
        <source>--remove-gps needs a folder or photos.</source>
        <translation>--remove-gps erfordert einen Ordner oder Fotos.</translation>
    </message>
    <message>
        <source>--remove-gps and --export-gpx exclude each other.</source>
        <translation>--remove-gps und --export-gpx schließen einander aus.</translation>
    </message>
    <message>
        <source>A track and a folder are needed.</source>
        <translation>Ein Track und ein Ordner werden benötigt.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the usage: the program&apos;s name, its options and arguments, on four lines.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[y]es, [n]o, [N]o to all, [Y]es to all: </source>
        <extracomment>The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every language: show those letters.</extracomment>
        <translation>[y] ja, [n] nein, [N] nein für alle, [Y] ja für alle: </translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the warning.</extracomment>
        <translation>%1: Warnung: %2</translation>
    </message>
    <message>
        <source>%1: interrupted.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: unterbrochen.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot;.</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the arguments.</extracomment>
        <translation>%1: %2
Siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot;.</source>
        <translation>%1: „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no folder.</source>
        <translation>%1: „%2“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1: --track-photos: &quot;%2&quot; is no folder.</source>
        <translation>%1: --track-photos: „%2“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1: %2 Use --wait to wait for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 says which run holds the folder.</extracomment>
        <translation>%1: %2 Verwenden Sie --wait, um darauf zu warten.</translation>
    </message>
    <message>
        <source>%1: %2 Waiting for it to finish.</source>
        <translation>%1: %2 Es wird gewartet, bis er fertig ist.</translation>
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
