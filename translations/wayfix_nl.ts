<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Met onze software Kestra kunt u de GPS-posities op een kaart bekijken en aanpassen. Ook kunt u er de datum en tijd van uw foto&apos;s mee corrigeren. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>GPS-bestand openen</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>GPS Exchange-bestand (*.gpx)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Open GPS file...</source>
        <translation>GPS-bestand openen...</translation>
    </message>
    <message>
        <source>Select image folder...</source>
        <translation>Fotomap selecteren...</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Fotomap selecteren</translation>
    </message>
    <message>
        <source>Export matched photos...</source>
        <translation>Gekoppelde foto&apos;s exporteren...</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>De op de track geplaatste foto&apos;s als GPX-waypoints opslaan</translation>
    </message>
    <message>
        <source>Undo last run...</source>
        <translation>Laatste run ongedaan maken...</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>De foto&apos;s van een run terugzetten naar hoe ze ervoor waren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Time zone settings...</source>
        <translation>Tijdzone-instellingen...</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Tijdzone-instellingen</translation>
    </message>
    <message>
        <source>Geotag RAW files...</source>
        <translation>RAW-bestanden geotaggen...</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAW-bestanden geotaggen</translation>
    </message>
    <message>
        <source>Matching options...</source>
        <translation>Koppelingsopties...</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Koppelingsopties</translation>
    </message>
    <message>
        <source>Videos&apos; dates are local time</source>
        <translation>Datums van video&apos;s zijn lokale tijd</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Voor camera&apos;s die in video&apos;s de lokale tijd opslaan in plaats van UTC</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Voorbeeld...</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Wat Starten met elke foto doet</translation>
    </message>
    <message>
        <source>Map...</source>
        <translation>Kaart...</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Website van Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Volg ons</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>GPS file...</source>
        <translation>GPS-bestand...</translation>
    </message>
    <message>
        <source>Image folder...</source>
        <translation>Fotomap...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclusief submappen</translation>
    </message>
    <message>
        <source>Include videos</source>
        <translation>Inclusief video&apos;s</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Trackpunten:</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>GPS-trackbestand openen</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Fotomap selecteren</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>Fotobestanden:</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Selecteer de map met de foto&apos;s</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Laatste run ongedaan maken</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Ongedaan te maken run:</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Gekoppelde foto&apos;s exporteren</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Help bij %1</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Vraagt eerst</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Blijft zoals het is</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>Heeft al GPS-gegevens</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Kaarttegels niet beschikbaar: offline</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Fit track and photos</source>
        <translation>Track en foto&apos;s passend tonen</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Sleep foto&apos;s uit het voorbeeld naar de kaart om ze te plaatsen.</translation>
    </message>
    <message>
        <source>Use the track&apos;s position again</source>
        <translation>Positie van de track weer gebruiken</translation>
    </message>
    <message>
        <source>Place selected photos here</source>
        <translation>Geselecteerde foto&apos;s hier plaatsen</translation>
    </message>
    <message>
        <source>Taken here</source>
        <translation>Hier genomen</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Selecteer één foto en kies een punt op de track</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Koppelingsopties</translation>
    </message>
    <message>
        <source>Camera clock correction (h:mm:ss):</source>
        <translation>Correctie cameraklok (h:mm:ss):</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Wordt opgeteld bij de opnamedatum van elke foto: een camera die 2 min 10 s voorloopt, heeft -0:02:10 nodig.</translation>
    </message>
    <message>
        <source>Set from a photo...</source>
        <translation>Bepalen uit foto...</translation>
    </message>
    <message>
        <source>Interpolate between track points</source>
        <translation>Interpoleren tussen trackpunten</translation>
    </message>
    <message>
        <source>Skip photos further from the track than</source>
        <translation>Foto&apos;s overslaan die verder van de track liggen dan</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own UTC offset where it has one</source>
        <translation>UTC-verschuiving van de foto zelf gebruiken als die er is</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp (UTC)</source>
        <translation>Ook de GPS-tijdstempel (UTC) schrijven</translation>
    </message>
    <message>
        <source>Also write the place&apos;s name (city, region, country)</source>
        <translation>Ook de plaatsnaam schrijven (stad, regio, land)</translation>
    </message>
    <message>
        <source>Leave out history points less accurate than</source>
        <translation>Historiepunten weglaten die onnauwkeuriger zijn dan</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Voor locatiegeschiedenissen van telefoons (.json-bestanden): punten met een slechtere opgegeven nauwkeurigheid worden niet gebruikt.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Corrections by camera (empty: the one above):</source>
        <translation>Correcties per camera (leeg: die hierboven):</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Drifting clock: each photo of a clock adds a correction</source>
        <translation>Verlopende klok: elke foto van een klok voegt een correctie toe</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Tussen twee foto&apos;s van een klok verandert de correctie lineair met de tijd; vóór de eerste en na de laatste geldt de dichtstbijzijnde.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel</source>
        <translation>Ook de richting en snelheid van verplaatsing schrijven</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera faced</source>
        <translation>Die ook schrijven als de kijkrichting van de camera</translation>
    </message>
    <message>
        <source>Also write the fix quality (DOP, satellites, 2D/3D)</source>
        <translation>Ook de fixkwaliteit schrijven (DOP, satellieten, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with HDOP above</source>
        <translation>Trackpunten weglaten met HDOP boven</translation>
    </message>
    <message>
        <source>Leave out track points with fewer satellites than</source>
        <translation>Trackpunten weglaten met minder satellieten dan</translation>
    </message>
    <message>
        <source>Use photos that have GPS data as track points</source>
        <translation>Foto&apos;s met GPS-gegevens als trackpunten gebruiken</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>verlopend, %n klokfoto</numerusform>
            <numerusform>verlopend, %n klokfoto&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Elke andere camera: %1 (vervangt die hierboven)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Foto van een klok</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>De tijd die de klok aangeeft (HH:MM:SS, of YYYY:MM:DD HH:MM:SS):</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>Het bestand %1 is geen trackbestand: het bevat geen GPX-document (het kan bijvoorbeeld een tekstbestand of een afbeelding zijn).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>Het bestand %1 bevat geen trackpunten.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>De trackpunten van het bestand %1 hebben geen tijden, dus er kan geen foto aan worden gekoppeld.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>Het bestand %1 bevat alleen waypoints en geen track, dus er kunnen geen foto&apos;s mee worden geplaatst.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>Het bestand %1 bevat alleen waypoints of routes en geen track. De routepunten hebben geen tijden, dus er kunnen geen foto&apos;s mee worden geplaatst.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>Het bestand %1 bevat geen track, alleen routes waarvan de punten tijden hebben; die worden niet als track gebruikt.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>Het bestand %1 bevat geen track, alleen routes waarvan de punten tijden hebben. De routepunten als track gebruiken?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>De eerder geladen track, %1, blijft geladen.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>Het bestand is beschadigd (eerste fout in regel %1), dus er kunnen trackpunten ontbreken. Gelezen trackpunten: %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>Het bestand %1 is beschadigd (eerste fout in regel %2), dus er kunnen trackpunten ontbreken. Daaruit gelezen trackpunten: %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>Het bestand is beschadigd (eerste fout in regel %1, byte %2), dus de trackpunten daarna ontbreken. Gelezen trackpunten: %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>Het bestand %1 is beschadigd (eerste fout in regel %2, byte %3), dus de trackpunten daarna ontbreken. Daaruit gelezen trackpunten: %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Dit JSON-bestand is geen locatiegeschiedenis van een telefoon. Verwacht: Records.json van Google (een lijst &quot;locations&quot;), een maand Semantic Location History (&quot;timelineObjects&quot;) of Timeline.json van de telefoon (&quot;semanticSegments&quot; of &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Dit bestand is geen geldige JSON (eerste fout in regel %1, byte %2). Verwacht: een locatiegeschiedenis van een telefoon: Records.json van Google (een lijst &quot;locations&quot;), een maand Semantic Location History (&quot;timelineObjects&quot;) of Timeline.json van de telefoon (&quot;semanticSegments&quot; of &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>Deze bestanden kunnen niet worden gelezen, dus de track bestaat uit de overige:
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Een andere Wayfixer-run (proces %2) is bezig de foto&apos;s in &quot;%1&quot; te geotaggen. Twee runs tegelijk kunnen elkaars posities overschrijven.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Een andere Wayfixer-run is bezig de foto&apos;s in &quot;%1&quot; te geotaggen. Twee runs tegelijk kunnen elkaars posities overschrijven.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Klik opnieuw op Starten zodra die klaar is.</translation>
    </message>
    <message>
        <source>%1 (+%2 more)</source>
        <translation>%1 (+%2 andere)</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>Voor het lezen van %1-bestanden is het programma gpsbabel nodig, maar dat is niet gevonden.

Installeer het pakket &quot;gpsbabel&quot; en open het bestand opnieuw. GPX-bestanden worden zonder gpsbabel gelezen.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabel kan het trackbestand niet lezen:
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>het gaf geen reden op (afsluitstatus %1)</translation>
    </message>
    <message>
        <source>gpsbabel did not finish reading the track file within %1 seconds.</source>
        <translation>gpsbabel heeft het trackbestand niet binnen %1 seconden gelezen.</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Alle trackbestanden (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>De map bevat geen ondersteunde fotobestanden!</translation>
    </message>
    <message>
        <source>No supported images here; %1 in %2 subfolders: %3</source>
        <translation>Hier staan geen ondersteunde foto&apos;s; %1 in %2 submappen: %3</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>Hier staan geen ondersteunde foto&apos;s; %1 in 1 submap: %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>vink Inclusief submappen aan.</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>gebruik --recursive.</translation>
    </message>
    <message>
        <source>%1 in %2 folders</source>
        <translation>%1 in %2 mappen</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>De submap &quot;%1&quot; kan niet worden gelezen: de foto&apos;s erin worden overgeslagen.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>Kan de browser niet openen</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet opslaan: %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1 waypoint opgeslagen in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Saved %1 waypoints in &quot;%2&quot;.</source>
        <translation>%1 waypoints opgeslagen in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>De helppagina %1 is niet gevonden: die hoort naast het programma of in de geïnstalleerde gegevensmap ervan te staan.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>Het bestand %s is schrijfbeveiligd. Weet u zeker dat u de wijzigingen wilt opslaan?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>Bestaande GPS-gegevens in %s overschrijven?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>Huidige positie: %1; de track plaatst het op %2, %3 daarvandaan.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>Huidige positie: %1; u hebt het op %2 geplaatst, %3 daarvandaan.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>De plaatsnamen in %s overschrijven?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>ExifTool kan niet worden gestart, dus er kan geen foto worden gelezen of gegeotagd.

Installeer het programma &quot;exiftool&quot; (Debian-pakket libimage-exiftool-perl) en start Wayfixer opnieuw.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifTool reageert niet meer: drie foto&apos;s achter elkaar kregen geen antwoord, ook niet van een opnieuw gestarte ExifTool, dus de run is beëindigd. Niet bereikte foto&apos;s: %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifTool niet gevonden</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifTool heeft het bestand niet gewijzigd: het kan in dit formaat geen GPS-gegevens opslaan</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Schrijven (handmatig geplaatst)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPS-gegevens verwijderen</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>GPS-gegevens uit %1 verwijderen</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>geen gewoon bestand, dus geen foto</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>geen ondersteund fotoformaat, dus weggelaten (ondersteund: %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifTool kan het bestand niet schrijven</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>iets wat geen bestand is (bijvoorbeeld een map of een link) heeft de naam van het XMP-sidecarbestand</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>het bestand is een symbolische link, waar niet doorheen wordt geschreven: die kan buiten de map leiden</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>er bestaat al iets met de naam van het tijdelijke bestand van ExifTool, &quot;%1&quot;, dus het bestand is niet geschreven</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>&quot;%1&quot; verwijderd, een tijdelijk bestand dat een eerdere run had achtergelaten</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifTool heeft niet op tijd geantwoord</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifTool is gestopt voordat het antwoordde (het is beëindigd of vastgelopen)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>de geschreven kopie kon niet op de plaats van het bestand worden gezet</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>het logboek voor ongedaan maken kon niet worden geschreven (%1), dus het bestand is niet gewijzigd</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifTool gaf geen waarden van de te bewaren tags</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>het logboek noemt geen gewone tag (&quot;%1&quot;), dus er is niets geschreven</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>de bestandsnaam is geen geldige UTF-8, dus die kan niet aan ExifTool worden doorgegeven</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>de bestandsnaam bevat een regeleinde samen met &quot;$&quot; of &quot;@&quot;, dus die kan niet aan ExifTool worden doorgegeven</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Een tijdelijk bestand van ExifTool verwijderd dat een eerdere run had achtergelaten.</translation>
    </message>
    <message>
        <source>Removed %1 temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>%1 tijdelijke bestanden van ExifTool verwijderd die eerdere runs hadden achtergelaten.</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>%1 niet geschreven: %2</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>De getoonde tijd moet HH:MM:SS of YYYY:MM:DD HH:MM:SS zijn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>&quot;%1&quot; heeft geen leesbare opnamedatum.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>De getoonde tijd ligt meer dan 9999 uur van de opnamedatum van &quot;%1&quot; af.</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Automatisch geotaggen starten</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bezig met verwerken...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Voltooid.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Voltooid (1 bestand overgeslagen).</translation>
    </message>
    <message>
        <source>Finished (skipped %1 files).</source>
        <translation>Voltooid (%1 bestanden overgeslagen).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation>Gestopt na %1 van %2 bestanden.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped 1 file).</source>
        <translation>Gestopt na %1 van %2 bestanden (1 bestand overgeslagen).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped %3 files).</source>
        <translation>Gestopt na %1 van %2 bestanden (%3 bestanden overgeslagen).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>Geplaatst op een trackpunt dat %1 verwijderd ligt; het dichtstbijzijnde punt ligt %2 verwijderd.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>Genomen tijdens een pauze tussen twee tracksegmenten, %1 van het dichtstbijzijnde punt.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>De foto vermeldt UTC%1, maar de tijdzone-instelling geeft UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>De track (%1 tot %2) en de foto&apos;s (%3 tot %4) overlappen niet in tijd: controleer de tijdzone en de klok van de camera.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Lokale tijd (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Tijdzone %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Tijdzone %1, met eigen regels</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Tijdzone van de plek waar elke foto is genomen</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Tijdzone %1, zomertijd (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>klokcorrectie %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>klokcorrectie uit %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>eigen klokcorrecties voor %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>klokcorrectie verlopend tussen klokfoto&apos;s</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>geïnterpoleerd</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>tijdsmarge %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>eigen UTC-verschuivingen van foto&apos;s</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>GPS-tijd geschreven</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>plaatsnamen geschreven</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>richting en snelheid geschreven</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>camerarichting geschreven</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>fixkwaliteit geschreven</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>punten boven HDOP %1 weggelaten</translation>
    </message>
    <message>
        <source>points with fewer than %1 satellites left out</source>
        <translation>punten met minder dan %1 satellieten weggelaten</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>foto&apos;s met GPS-gegevens als trackpunten</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>De plaatsentabel %1 kan niet worden gelezen (%2). Installeer het pakket &quot;libtimezonemap-data&quot; om plaatsen en zones op positie te vinden.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>te groot</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>bevat geen plaatsen</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Om &quot;%1&quot; hier te plaatsen, waar de track om %3 langskomt, heeft de cameraklok een correctie van %2 nodig.

%2 als klokcorrectie gebruiken?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Om &quot;%1&quot; hier te plaatsen, waar de track om %3 langskomt, heeft de cameraklok een correctie van %2 nodig.

%2 als klokcorrectie voor %4 gebruiken?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>&quot;%1&quot; heeft geen leesbare opnamedatum, dus geen enkele klokcorrectie kan het plaatsen.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>De track komt hier meer dan 9999 uur van de opnamedatum van &quot;%1&quot; langs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>&quot;%1&quot; is nog niet gelezen. Probeer het opnieuw zodra het voorbeeld het heeft gelezen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>&quot;%1&quot; is geen runlogboek van Wayfixer (of een van een nieuwere versie), dus er is niets ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Deze run is al ongedaan gemaakt, dus er is niets gedaan.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Er is geen run om ongedaan te maken.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>Er is geen run &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Undone: %1 files set back, %2 sidecars the run made removed.</source>
        <translation>Ongedaan gemaakt: %1 bestanden teruggezet, %2 door de run gemaakte sidecarbestanden verwijderd.</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>Het logboek eindigt in een beschadigde regel (de run is afgebroken); de schrijfacties daarvoor zijn ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: gewijzigd sinds de run, ongemoeid gelaten</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1: niet meer aanwezig, overgeslagen</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1: kon niet worden teruggezet: %2</translation>
    </message>
    <message>
        <source>%1  %2  %3 photos</source>
        <translation>%1  %2  %3 foto&apos;s</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(ongedaan gemaakt)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>De foto&apos;s van deze run terugzetten naar hoe ze ervoor waren?

%1

Foto&apos;s die sinds de run zijn gewijzigd, blijven ongemoeid.</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>In de foto schrijven</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>In %1 schrijven</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>Vraagt eerst: heeft plaatsnamen</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>Vraagt eerst: heeft GPS-gegevens</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>Vraagt eerst: schrijfbeveiligd</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>Kan niet schrijven: naam van het sidecarbestand is bezet</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Niet gelezen: ExifTool antwoordde niet</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Nog niet gelezen</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Overslaan: geen opnamedatum</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Overslaan: buiten de tijdsmarge</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Overslaan: het bestand ontbreekt</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Overslaan: de naam kan niet aan ExifTool worden doorgegeven</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Overslaan: symbolische link, niet gevolgd</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Overslaan: geen GPS-gegevens</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Overslaan: buiten de track</translation>
    </message>
    <message>
        <source>%1 to write</source>
        <translation>%1 te schrijven</translation>
    </message>
    <message>
        <source>%1 with GPS data (will ask)</source>
        <translation>%1 met GPS-gegevens (vraagt eerst)</translation>
    </message>
    <message>
        <source>%1 write-protected (will ask)</source>
        <translation>%1 schrijfbeveiligd (vraagt eerst)</translation>
    </message>
    <message>
        <source>%1 outside the track</source>
        <translation>%1 buiten de track</translation>
    </message>
    <message>
        <source>%1 beyond the gap limit</source>
        <translation>%1 buiten de tijdsmarge</translation>
    </message>
    <message>
        <source>%1 without a date</source>
        <translation>%1 zonder datum</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 ontbrekend</translation>
    </message>
    <message>
        <source>%1 with unusable names</source>
        <translation>%1 met onbruikbare namen</translation>
    </message>
    <message>
        <source>%1 symbolic links</source>
        <translation>%1 symbolische links</translation>
    </message>
    <message>
        <source>%1 that cannot be written</source>
        <translation>%1 die niet kunnen worden geschreven</translation>
    </message>
    <message>
        <source>%1 not read</source>
        <translation>%1 niet gelezen</translation>
    </message>
    <message>
        <source>%1 still to read</source>
        <translation>%1 nog te lezen</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (%2 daarvandaan)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Tracktijd</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Huidige GPS-gegevens</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Bij Starten</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Tijdcontrole</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start with selected photos only</source>
        <translation>Alleen met geselecteerde foto&apos;s starten</translation>
    </message>
    <message>
        <source>Place at position...</source>
        <translation>Op positie plaatsen...</translation>
    </message>
    <message>
        <source>Remove GPS data...</source>
        <translation>GPS-gegevens verwijderen...</translation>
    </message>
    <message>
        <source>Clear placements</source>
        <translation>Plaatsingen wissen</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Selecteer eerst de foto&apos;s die u wilt plaatsen.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>Op positie plaatsen</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Positie voor de foto, bijvoorbeeld 47.1, 11.2 of N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Position for the %1 photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Positie voor de %1 foto&apos;s, bijvoorbeeld 47.1, 11.2 of N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>De GPS-gegevens (positie en GPS-tijdstempel) van 1 foto verwijderen? Een foto waarvan de gegevens in een sidecarbestand staan, verliest ze daar.</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of %1 photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>De GPS-gegevens (positie en GPS-tijdstempel) van %1 foto&apos;s verwijderen? Foto&apos;s waarvan de gegevens in een sidecarbestand staan, verliezen ze daar.</translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAW-bestanden geotaggen</translation>
    </message>
    <message>
        <source>Save GPS data in XMP sidecar files only</source>
        <translation>GPS-gegevens alleen in XMP-sidecarbestanden opslaan</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Als er al sidecarbestanden bestaan, worden die ongeacht deze instelling gebruikt. Anders worden de metadata direct in de RAW-bestanden opgenomen.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Tijdzone-instellingen</translation>
    </message>
    <message>
        <source>Use local time</source>
        <translation>Lokale tijd gebruiken</translation>
    </message>
    <message>
        <source>Use local time (%1)</source>
        <translation>Lokale tijd gebruiken (%1)</translation>
    </message>
    <message>
        <source>Set time zone</source>
        <translation>Tijdzone instellen</translation>
    </message>
    <message>
        <source>Daylight savings time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Zone by name, with its own summer time</source>
        <translation>Zone op naam, met eigen zomertijd</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Willekeurig deel van de naam: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Where each photo was taken</source>
        <translation>Waar elke foto is genomen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Geotagt foto&apos;s op basis van een GPS-track.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>GPS-trackbestanden die bij het starten worden geopend.</translation>
    </message>
</context>
</TS>
