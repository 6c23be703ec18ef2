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
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <source>Select image folder</source>
        <translation>Fotomap selecteren</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>De op de track geplaatste foto&apos;s als GPX-waypoints opslaan</translation>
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
        <source>Time zone settings</source>
        <translation>Tijdzone-instellingen</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAW-bestanden geotaggen</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Koppelingsopties</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Voor camera&apos;s die in video&apos;s de lokale tijd opslaan in plaats van UTC</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Wat Starten met elke foto doet</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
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
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open GPS file...</source>
        <translation>GPS-bestand &amp;openen...</translation>
    </message>
    <message>
        <source>Select &amp;image folder...</source>
        <translation>&amp;Fotomap selecteren...</translation>
    </message>
    <message>
        <source>&amp;Export matched photos...</source>
        <translation>Gekoppelde foto&apos;s &amp;exporteren...</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>Laatste run ongedaan &amp;maken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Time zone settings...</source>
        <translation>&amp;Tijdzone-instellingen...</translation>
    </message>
    <message>
        <source>Geotag &amp;RAW files...</source>
        <translation>&amp;RAW-bestanden geotaggen...</translation>
    </message>
    <message>
        <source>&amp;Matching options...</source>
        <translation>&amp;Koppelingsopties...</translation>
    </message>
    <message>
        <source>&amp;Videos&apos; dates are local time</source>
        <translation>Datums van &amp;video&apos;s zijn lokale tijd</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>Voor&amp;beeld...</translation>
    </message>
    <message>
        <source>M&amp;ap...</source>
        <translation>K&amp;aart...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Quorvel Systems &amp;Website</source>
        <translation>&amp;Website van Quorvel Systems</translation>
    </message>
    <message>
        <source>&amp;Follow Us</source>
        <translation>&amp;Volg ons</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nfo</translation>
    </message>
    <message>
        <source>Step 1: open the GPS track</source>
        <translation>Stap 1: GPS-track openen</translation>
    </message>
    <message>
        <source>Step 2: choose the image folder</source>
        <translation>Stap 2: fotomap kiezen</translation>
    </message>
    <message>
        <source>Step 3: start</source>
        <translation>Stap 3: starten</translation>
    </message>
    <message>
        <source>&amp;GPS file...</source>
        <translation>&amp;GPS-bestand...</translation>
    </message>
    <message>
        <source>GPS track file</source>
        <translation>GPS-trackbestand</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Actieve instellingen</translation>
    </message>
    <message>
        <source>&amp;Image folder...</source>
        <translation>&amp;Fotomap...</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Fotomap</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>Inclusief s&amp;ubmappen</translation>
    </message>
    <message>
        <source>Include &amp;videos</source>
        <translation>Inclusief &amp;video&apos;s</translation>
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
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>File being processed</source>
        <translation>Bestand in verwerking</translation>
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
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Sleep foto&apos;s uit het voorbeeld naar de kaart om ze te plaatsen.</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Selecteer één foto en kies een punt op de track</translation>
    </message>
    <message>
        <source>The track and the photos. The arrow keys move the map, + and - zoom.</source>
        <translation>De track en de foto&apos;s. Met de pijltoetsen verschuift u de kaart, met + en - zoomt u.</translation>
    </message>
    <message>
        <source>&amp;Fit track and photos</source>
        <translation>Track en foto&apos;s &amp;passend tonen</translation>
    </message>
    <message>
        <source>&amp;Use the track&apos;s position again</source>
        <translation>Positie van de track &amp;weer gebruiken</translation>
    </message>
    <message>
        <source>&amp;Place selected photos here</source>
        <translation>Geselecteerde foto&apos;s &amp;hier plaatsen</translation>
    </message>
    <message>
        <source>&amp;Taken here</source>
        <translation>Hier &amp;genomen</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Koppelingsopties</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Wordt opgeteld bij de opnamedatum van elke foto: een camera die 2 min 10 s voorloopt, heeft -0:02:10 nodig.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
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
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Tussen twee foto&apos;s van een klok verandert de correctie lineair met de tijd; vóór de eerste en na de laatste geldt de dichtstbijzijnde.</translation>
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
    <message>
        <source>Camera clock co&amp;rrection (h:mm:ss):</source>
        <translation>Correctie &amp;cameraklok (h:mm:ss):</translation>
    </message>
    <message>
        <source>Set from a &amp;photo...</source>
        <translation>Bepalen uit &amp;foto...</translation>
    </message>
    <message>
        <source>&amp;Interpolate between track points</source>
        <translation>&amp;Interpoleren tussen trackpunten</translation>
    </message>
    <message>
        <source>S&amp;kip photos further from the track than</source>
        <translation>Foto&apos;s over&amp;slaan die verder van de track liggen dan</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own &amp;UTC offset where it has one</source>
        <translation>&amp;UTC-verschuiving van de foto zelf gebruiken als die er is</translation>
    </message>
    <message>
        <source>Also write the GPS &amp;time stamp (UTC)</source>
        <translation>Ook de GPS-&amp;tijdstempel (UTC) schrijven</translation>
    </message>
    <message>
        <source>Also write the place&apos;s &amp;name (city, region, country)</source>
        <translation>Ook de plaats&amp;naam schrijven (stad, regio, land)</translation>
    </message>
    <message>
        <source>Leave out history points less &amp;accurate than</source>
        <translation>Historiepunten weglaten die onnauwkeu&amp;riger zijn dan</translation>
    </message>
    <message>
        <source>Corrections &amp;by camera (empty: the one above):</source>
        <translation>Correcties &amp;per camera (leeg: die hierboven):</translation>
    </message>
    <message>
        <source>&amp;Drifting clock: each photo of a clock adds a correction</source>
        <translation>&amp;Verlopende klok: elke foto van een klok voegt een correctie toe</translation>
    </message>
    <message>
        <source>Also write the direction and &amp;speed of travel</source>
        <translation>Ook de richting en sn&amp;elheid van verplaatsing schrijven</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera &amp;faced</source>
        <translation>Die ook schrijven als de &amp;kijkrichting van de camera</translation>
    </message>
    <message>
        <source>Also write the fix &amp;quality (DOP, satellites, 2D/3D)</source>
        <translation>Ook de fixkwa&amp;liteit schrijven (DOP, satellieten, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with &amp;HDOP above</source>
        <translation>Trackpunten weglaten met &amp;HDOP boven</translation>
    </message>
    <message>
        <source>Leave out track points with fe&amp;wer satellites than</source>
        <translation>Trackpunten weglaten met &amp;minder satellieten dan</translation>
    </message>
    <message>
        <source>Use photos that have &amp;GPS data as track points</source>
        <translation>Foto&apos;s met &amp;GPS-gegevens als trackpunten gebruiken</translation>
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
        <source>All track files (%1)</source>
        <translation>Alle trackbestanden (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>De map bevat geen ondersteunde fotobestanden!</translation>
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
    <message numerus="yes">
        <source>%1 (+%n more)</source>
        <translation>
            <numerusform>%1 (+%n ander)</numerusform>
            <numerusform>%1 (+%n andere)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gpsbabel did not finish reading the track file within %n seconds.</source>
        <translation>
            <numerusform>gpsbabel heeft het trackbestand niet binnen %n seconde gelezen.</numerusform>
            <numerusform>gpsbabel heeft het trackbestand niet binnen %n seconden gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No supported images here; %1 in %n subfolders: %2</source>
        <translation>
            <numerusform>Hier staan geen ondersteunde foto&apos;s; %1 in %n submap: %2</numerusform>
            <numerusform>Hier staan geen ondersteunde foto&apos;s; %1 in %n submappen: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n folders</source>
        <translation>
            <numerusform>%1 in %n map</numerusform>
            <numerusform>%1 in %n mappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n waypoints in &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n waypoint opgeslagen in &quot;%1&quot;.</numerusform>
            <numerusform>%n waypoints opgeslagen in &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>
            <numerusform>%n tijdelijk bestand van ExifTool verwijderd dat een eerdere run had achtergelaten.</numerusform>
            <numerusform>%n tijdelijke bestanden van ExifTool verwijderd die eerdere runs hadden achtergelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not written: %1</source>
        <translation>
            <numerusform>%n niet geschreven: %1</numerusform>
            <numerusform>%n niet geschreven: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished (skipped %n files).</source>
        <translation>
            <numerusform>Voltooid (%n bestand overgeslagen).</numerusform>
            <numerusform>Voltooid (%n bestanden overgeslagen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Gestopt na %1 van %n bestand.</numerusform>
            <numerusform>Gestopt na %1 van %n bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped 1 file).</source>
        <translation>
            <numerusform>Gestopt na %1 van %n bestand (1 bestand overgeslagen).</numerusform>
            <numerusform>Gestopt na %1 van %n bestanden (1 bestand overgeslagen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped %2 files).</source>
        <translation>
            <numerusform>Gestopt na %1 van %n bestand (%2 bestanden overgeslagen).</numerusform>
            <numerusform>Gestopt na %1 van %n bestanden (%2 bestanden overgeslagen).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message numerus="yes">
        <source>points with fewer than %n satellites left out</source>
        <translation>
            <numerusform>punten met minder dan %n satelliet weggelaten</numerusform>
            <numerusform>punten met minder dan %n satellieten weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n files set back, %1 sidecars the run made removed.</source>
        <translation>
            <numerusform>Ongedaan gemaakt: %n bestand teruggezet, %1 door de run gemaakte sidecarbestanden verwijderd.</numerusform>
            <numerusform>Ongedaan gemaakt: %n bestanden teruggezet, %1 door de run gemaakte sidecarbestanden verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n photos</source>
        <translation>
            <numerusform>%1  %2  %n foto</numerusform>
            <numerusform>%1  %2  %n foto&apos;s</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n to write</source>
        <translation>
            <numerusform>%n te schrijven</numerusform>
            <numerusform>%n te schrijven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with GPS data (will ask)</source>
        <translation>
            <numerusform>%n met GPS-gegevens (vraagt eerst)</numerusform>
            <numerusform>%n met GPS-gegevens (vraagt eerst)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n write-protected (will ask)</source>
        <translation>
            <numerusform>%n schrijfbeveiligd (vraagt eerst)</numerusform>
            <numerusform>%n schrijfbeveiligd (vraagt eerst)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the track</source>
        <translation>
            <numerusform>%n buiten de track</numerusform>
            <numerusform>%n buiten de track</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the gap limit</source>
        <translation>
            <numerusform>%n buiten de tijdsmarge</numerusform>
            <numerusform>%n buiten de tijdsmarge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a date</source>
        <translation>
            <numerusform>%n zonder datum</numerusform>
            <numerusform>%n zonder datum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n ontbrekend</numerusform>
            <numerusform>%n ontbrekend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with unusable names</source>
        <translation>
            <numerusform>%n met onbruikbare naam</numerusform>
            <numerusform>%n met onbruikbare namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links</source>
        <translation>
            <numerusform>%n symbolische link</numerusform>
            <numerusform>%n symbolische links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be written</source>
        <translation>
            <numerusform>%n die niet kan worden geschreven</numerusform>
            <numerusform>%n die niet kunnen worden geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not read</source>
        <translation>
            <numerusform>%n niet gelezen</numerusform>
            <numerusform>%n niet gelezen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still to read</source>
        <translation>
            <numerusform>%n nog te lezen</numerusform>
            <numerusform>%n nog te lezen</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Miniatuur van %1</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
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
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>De GPS-gegevens (positie en GPS-tijdstempel) van 1 foto verwijderen? Een foto waarvan de gegevens in een sidecarbestand staan, verliest ze daar.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Photos read</source>
        <translation>Gelezen foto&apos;s</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Start with s&amp;elected photos only</source>
        <translation>Alleen met &amp;geselecteerde foto&apos;s starten</translation>
    </message>
    <message>
        <source>&amp;Place at position...</source>
        <translation>Op &amp;positie plaatsen...</translation>
    </message>
    <message>
        <source>&amp;Remove GPS data...</source>
        <translation>GPS-gegevens &amp;verwijderen...</translation>
    </message>
    <message>
        <source>C&amp;lear placements</source>
        <translation>Plaatsingen &amp;wissen</translation>
    </message>
    <message numerus="yes">
        <source>Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>
            <numerusform>Positie voor de %n foto, bijvoorbeeld 47.1, 11.2 of N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
            <numerusform>Positie voor de %n foto&apos;s, bijvoorbeeld 47.1, 11.2 of N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>
            <numerusform>De GPS-gegevens (positie en GPS-tijdstempel) van %n foto verwijderen? Een foto waarvan de gegevens in een sidecarbestand staan, verliest ze daar.</numerusform>
            <numerusform>De GPS-gegevens (positie en GPS-tijdstempel) van %n foto&apos;s verwijderen? Foto&apos;s waarvan de gegevens in een sidecarbestand staan, verliezen ze daar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAW-bestanden geotaggen</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Als er al sidecarbestanden bestaan, worden die ongeacht deze instelling gebruikt. Anders worden de metadata direct in de RAW-bestanden opgenomen.</translation>
    </message>
    <message>
        <source>&amp;Save GPS data in XMP sidecar files only</source>
        <translation>GPS-gegevens alleen in XMP-sidecarbestanden op&amp;slaan</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Tijdzone-instellingen</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Willekeurig deel van de naam: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Use &amp;local time</source>
        <translation>&amp;Lokale tijd gebruiken</translation>
    </message>
    <message>
        <source>Use &amp;local time (%1)</source>
        <translation>&amp;Lokale tijd gebruiken (%1)</translation>
    </message>
    <message>
        <source>&amp;Set time zone</source>
        <translation>&amp;Tijdzone instellen</translation>
    </message>
    <message>
        <source>&amp;Daylight savings time</source>
        <translation>&amp;Zomertijd</translation>
    </message>
    <message>
        <source>Zone by &amp;name, with its own summer time</source>
        <translation>Zone op &amp;naam, met eigen zomertijd</translation>
    </message>
    <message>
        <source>&amp;Where each photo was taken</source>
        <translation>&amp;Waar elke foto is genomen</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Search the zone names</source>
        <translation>Zoeken in de zonenamen</translation>
    </message>
    <message>
        <source>Zone names</source>
        <translation>Zonenamen</translation>
    </message>
</context>
<context>
    <name>TypedPosition</name>
    <message>
        <source>Only one comma may part the latitude from the longitude.</source>
        <translation>Tussen breedte- en lengtegraad mag maar één komma staan.</translation>
    </message>
    <message>
        <source>There are more than two hemisphere letters.</source>
        <translation>Er zijn meer dan twee halfrondletters opgegeven.</translation>
    </message>
    <message>
        <source>A sign stands after the longitude.</source>
        <translation>Er staat een plus- of minteken na de lengtegraad.</translation>
    </message>
    <message>
        <source>A hemisphere is given twice.</source>
        <translation>Een halfrond is twee keer opgegeven.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number.</source>
        <translation>&quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>There are more numbers than a latitude and a longitude hold (decimals take a point, not a comma).</source>
        <translation>Er zijn meer getallen dan een breedte- en lengtegraad bevatten (decimalen met een punt, niet met een komma).</translation>
    </message>
    <message>
        <source>There are more numbers than degrees, minutes and seconds.</source>
        <translation>Er zijn meer getallen dan graden, minuten en seconden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows no number.</source>
        <translation>&quot;%1&quot; volgt niet op een getal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where %2 belong.</source>
        <translation>&quot;%1&quot; staat waar %2 horen.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>graden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a position.</source>
        <translation>&quot;%1&quot; hoort niet in een positie.</translation>
    </message>
    <message>
        <source>Type a latitude and a longitude, such as 47.1, 11.2.</source>
        <translation>Typ een breedte- en lengtegraad, bijvoorbeeld 47.1, 11.2.</translation>
    </message>
    <message>
        <source>A longitude is needed after the latitude.</source>
        <translation>Na de breedtegraad is een lengtegraad nodig.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be below 60.</source>
        <translation>Minuten en seconden moeten kleiner zijn dan 60.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a fraction.</source>
        <translation>Alleen de laatste van graden, minuten en seconden mag decimalen hebben.</translation>
    </message>
    <message>
        <source>Both halves name the same axis: one needs N or S, the other E or W.</source>
        <translation>Beide helften noemen dezelfde as: de ene heeft N of S nodig, de andere E of W.</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90.</source>
        <translation>De breedtegraad moet tussen -90 en 90 liggen.</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 180.</source>
        <translation>De lengtegraad moet tussen -180 en 180 liggen.</translation>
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
        <translation>Tracktijden worden cameratijden volgens de tijdzone van deze computer.</translation>
    </message>
    <message>
        <source>Track times become camera times by the zone&apos;s fixed offset: a zone display text or any text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;.</source>
        <translation>Tracktijden worden cameratijden volgens de vaste verschuiving van de zone: een weergavetekst van een zone of een tekst die begint met &quot;(UTC+hh:mm)&quot; of &quot;(UTC-hh:mm)&quot;.</translation>
    </message>
    <message>
        <source>With --zone: one hour more (daylight saving time).</source>
        <translation>Met --zone: één uur meer (zomertijd).</translation>
    </message>
    <message>
        <source>Track times become camera times by a zone&apos;s own rules, summer time included: a tz database name (Europe/Berlin), or auto for the zone of the place each track point was recorded.</source>
        <extracomment>auto is a value the option takes: keep it.</extracomment>
        <translation>Tracktijden worden cameratijden volgens de eigen regels van een zone, inclusief zomertijd: een naam uit de tz-database (Europe/Berlin), of auto voor de zone van de plek waar elk trackpunt is vastgelegd.</translation>
    </message>
    <message>
        <source>Keep the GPS data of RAW and HEIF files in XMP sidecars.</source>
        <translation>De GPS-gegevens van RAW- en HEIF-bestanden in XMP-sidecarbestanden bewaren.</translation>
    </message>
    <message>
        <source>Write the GPS data into RAW and HEIF files themselves.</source>
        <translation>De GPS-gegevens in de RAW- en HEIF-bestanden zelf schrijven.</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken before it is matched: a camera running 2 min 10 s fast takes -2:10. With CAMERA: (its model, or model and &quot;#serial&quot;) only for that camera&apos;s photos; repeat for each camera.</source>
        <translation>Wordt vóór het koppelen opgeteld bij de opnamedatum van elke foto: een camera die 2 min 10 s voorloopt, krijgt -2:10. Met CAMERA: (het model, of model en &quot;#serienummer&quot;) alleen voor de foto&apos;s van die camera; herhaal dit voor elke camera.</translation>
    </message>
    <message>
        <source>Sets the correction from a photo of a clock (the GPS unit&apos;s or phone&apos;s screen): TIME is what the clock shows, HH:MM:SS on the photo&apos;s day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that camera&apos;s photos. Given more than once for a camera, the correction changes linearly in time between the clock photos (a drifting clock); before the first and after the last the nearest one&apos;s holds. Excludes --offset for the same camera.</source>
        <translation>Bepaalt de correctie uit een foto van een klok (het scherm van het GPS-apparaat of de telefoon): TIME is wat de klok aangeeft, HH:MM:SS op de dag van de foto of YYYY:MM:DD HH:MM:SS. Met CAMERA: alleen voor de foto&apos;s van die camera. Wordt de optie meer dan eens voor een camera opgegeven, dan verandert de correctie lineair met de tijd tussen de klokfoto&apos;s (een verlopende klok); vóór de eerste en na de laatste geldt die van de dichtstbijzijnde. Sluit --offset voor dezelfde camera uit.</translation>
    </message>
    <message>
        <source>Place each photo between the two track points around its date, in proportion to the time, instead of at the earlier one.</source>
        <translation>Elke foto tussen de twee trackpunten rond de opnamedatum plaatsen, naar verhouding van de tijd, in plaats van op het eerdere punt.</translation>
    </message>
    <message>
        <source>Place each photo at the earlier track point.</source>
        <translation>Elke foto op het eerdere trackpunt plaatsen.</translation>
    </message>
    <message>
        <source>Skip a photo taken further than this from the nearest track point of its segment; 0 sets no limit.</source>
        <translation>Een foto overslaan die verder dan deze waarde van het dichtstbijzijnde trackpunt van zijn segment is genomen; 0 betekent geen grens.</translation>
    </message>
    <message>
        <source>Leave out the points of a phone&apos;s location history (.json) whose stated accuracy is worse than this; 0 keeps them all. By default as in the window&apos;s settings, at first 200.</source>
        <translation>De punten van een locatiegeschiedenis van een telefoon (.json) weglaten waarvan de opgegeven nauwkeurigheid slechter is dan deze waarde; 0 behoudt ze allemaal. Standaard zoals in de instellingen van het venster, aanvankelijk 200.</translation>
    </message>
    <message>
        <source>Match a photo that records its UTC offset (OffsetTimeOriginal, else OffsetTime, else the zone of its date taken) by that offset instead of the zone setting.</source>
        <translation>Een foto die zijn UTC-verschuiving vastlegt (OffsetTimeOriginal, anders OffsetTime, anders de zone van de opnamedatum) met die verschuiving koppelen in plaats van met de tijdzone-instelling.</translation>
    </message>
    <message>
        <source>Match every photo by the zone setting, as by default.</source>
        <translation>Elke foto koppelen volgens de tijdzone-instelling (standaard).</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp: the matched moment in UTC.</source>
        <translation>Ook de GPS-tijdstempel schrijven: het gekoppelde moment in UTC.</translation>
    </message>
    <message>
        <source>Write the position only, as by default.</source>
        <translation>Alleen de positie schrijven (standaard).</translation>
    </message>
    <message>
        <source>Also write the nearest place&apos;s city, region, country and country code (offline, from the package libtimezonemap-data). Place names a photo has are kept unless --overwrite says yes.</source>
        <translation>Ook de stad, regio, land en landcode van de dichtstbijzijnde plaats schrijven (offline, uit het pakket libtimezonemap-data). Plaatsnamen die een foto al heeft, blijven behouden, tenzij --overwrite yes zegt.</translation>
    </message>
    <message>
        <source>Write no place names, as by default.</source>
        <translation>Geen plaatsnamen schrijven (standaard).</translation>
    </message>
    <message>
        <source>Also geotag the photos in every subfolder of FOLDER, folder by folder; hidden folders are left out, and a subfolder that cannot be read is named and skipped.</source>
        <translation>Ook de foto&apos;s in alle submappen van FOLDER geotaggen, map voor map; verborgen mappen worden weggelaten, en een submap die niet kan worden gelezen, wordt genoemd en overgeslagen.</translation>
    </message>
    <message>
        <source>Only the photos directly in FOLDER.</source>
        <translation>Alleen de foto&apos;s direct in FOLDER.</translation>
    </message>
    <message>
        <source>Also geotag the videos (MP4, MOV, M4V, 3GP and the other QuickTime-based kinds): the position goes into the video&apos;s QuickTime GPS coordinates, or its sidecar with --force-sidecar. Their dates are taken as UTC.</source>
        <translation>Ook de video&apos;s geotaggen (MP4, MOV, M4V, 3GP en de andere op QuickTime gebaseerde soorten): de positie komt in de QuickTime-GPS-coördinaten van de video, of met --force-sidecar in het sidecarbestand. Hun datums gelden als UTC.</translation>
    </message>
    <message>
        <source>Leave videos out, as by default.</source>
        <translation>Video&apos;s weglaten (standaard).</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as the camera&apos;s local time, for cameras known to store it there rather than UTC.</source>
        <translation>De datums van video&apos;s als lokale tijd van de camera opvatten, voor camera&apos;s waarvan bekend is dat ze die daar opslaan in plaats van UTC.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as UTC, as by default.</source>
        <translation>De datums van video&apos;s als UTC opvatten (standaard).</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel (GPSTrack, GPSSpeed in km/h): the track&apos;s own course and speed where it logged them, else those between the points around the photo.</source>
        <translation>Ook de richting en snelheid van verplaatsing schrijven (GPSTrack, GPSSpeed in km/h): de eigen koers en snelheid van de track waar die zijn vastgelegd, anders die tussen de punten rond de foto.</translation>
    </message>
    <message>
        <source>Write no direction or speed of travel, as by default.</source>
        <translation>Geen richting of snelheid van verplaatsing schrijven (standaard).</translation>
    </message>
    <message>
        <source>Also write the direction of travel as the direction the camera faced (GPSImgDirection).</source>
        <translation>Ook de richting van verplaatsing schrijven als de kijkrichting van de camera (GPSImgDirection).</translation>
    </message>
    <message>
        <source>Write no camera direction, as by default.</source>
        <translation>Geen camerarichting schrijven (standaard).</translation>
    </message>
    <message>
        <source>Also write the fix&apos;s quality where the track has it: GPSDOP from hdop (else pdop), GPSSatellites from sat, GPSMeasureMode from fix (2d or 3d).</source>
        <translation>Ook de fixkwaliteit schrijven waar de track die heeft: GPSDOP uit hdop (anders pdop), GPSSatellites uit sat, GPSMeasureMode uit fix (2d of 3d).</translation>
    </message>
    <message>
        <source>Write no fix quality, as by default.</source>
        <translation>Geen fixkwaliteit schrijven (standaard).</translation>
    </message>
    <message>
        <source>Leave out track points with an HDOP above N before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Trackpunten met een HDOP boven N vóór het koppelen weglaten; punten die er geen vastleggen, blijven behouden. 0 betekent geen grens.</translation>
    </message>
    <message>
        <source>Leave out track points seen by fewer than N satellites before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Trackpunten die door minder dan N satellieten zijn gezien vóór het koppelen weglaten; punten die er geen vastleggen, blijven behouden. 0 betekent geen grens.</translation>
    </message>
    <message>
        <source>Use the photos in FOLDER that have GPS data of their own as track points too, at their GPS time stamp (else their date taken). Their own GPS data is kept unless --overwrite says yes.</source>
        <translation>De foto&apos;s in FOLDER die eigen GPS-gegevens hebben ook als trackpunten gebruiken, op hun GPS-tijdstempel (anders hun opnamedatum). Hun eigen GPS-gegevens blijven behouden, tenzij --overwrite yes zegt.</translation>
    </message>
    <message>
        <source>Use no photos as track points, as by default.</source>
        <translation>Geen foto&apos;s als trackpunten gebruiken (standaard).</translation>
    </message>
    <message>
        <source>Like --photos-as-track, with the photos of DIR instead.</source>
        <translation>Zoals --photos-as-track, maar met de foto&apos;s van DIR.</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Bestaande GPS-gegevens overschrijven: ask, yes of no. Standaard: ask als de standaardinvoer een terminal is, anders no.</translation>
    </message>
    <message>
        <source>Change write-protected files: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Schrijfbeveiligde bestanden wijzigen: ask, yes of no. Standaard: ask als de standaardinvoer een terminal is, anders no.</translation>
    </message>
    <message>
        <source>Read and decide everything, write nothing, and report what would be written.</source>
        <translation>Alles lezen en bepalen, niets schrijven, en melden wat er geschreven zou worden.</translation>
    </message>
    <message>
        <source>Also save the photos placed on the track (written, or with --dry-run those that would be) as GPX waypoints: file name, time in UTC and position.</source>
        <translation>Ook de op de track geplaatste foto&apos;s (geschreven, of met --dry-run die welke geschreven zouden worden) als GPX-waypoints opslaan: bestandsnaam, tijd in UTC en positie.</translation>
    </message>
    <message>
        <source>ExifTool processes that read and write photos side by side; more than 4 are taken as 4. Default: one per processor core, at most 4. Questions, progress and lines come in file order whatever the number.</source>
        <translation>ExifTool-processen die naast elkaar foto&apos;s lezen en schrijven; meer dan 4 telt als 4. Standaard: één per processorkern, hoogstens 4. Vragen, voortgang en regels komen ongeacht het aantal in bestandsvolgorde.</translation>
    </message>
    <message>
        <source>When another run is writing to FOLDER, wait until it has finished rather than end with status 6.</source>
        <translation>Als een andere run naar FOLDER schrijft, wachten tot die klaar is in plaats van te eindigen met status 6.</translation>
    </message>
    <message>
        <source>Remove the position and the GPS time stamp from the photos (from the sidecar where a write would go there) instead of geotagging them; takes no TRACK. Write-protected files are asked about as for writes; photos without GPS data are skipped (no-gps).</source>
        <translation>De positie en de GPS-tijdstempel uit de foto&apos;s verwijderen (uit het sidecarbestand als er daarheen zou worden geschreven) in plaats van ze te geotaggen; neemt geen TRACK. Over schrijfbeveiligde bestanden wordt gevraagd zoals bij schrijven; foto&apos;s zonder GPS-gegevens worden overgeslagen (no-gps).</translation>
    </message>
    <message>
        <source>Print nothing but errors and questions.</source>
        <translation>Alleen fouten en vragen weergeven.</translation>
    </message>
    <message>
        <source>Instead of geotagging: set the photos of a writing run back to what they were before it, and remove the sidecars it made. RUN is a number or name from --list-runs, or a journal file; the last run when none is given. Photos changed since the run are left alone.</source>
        <translation>In plaats van geotaggen: de foto&apos;s van een schrijvende run terugzetten naar hoe ze ervoor waren, en de sidecarbestanden die de run heeft gemaakt verwijderen. RUN is een nummer of naam uit --list-runs, of een logboekbestand; zonder RUN de laatste run. Foto&apos;s die sinds de run zijn gewijzigd, blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Instead of geotagging: list the writing runs that can be undone, the newest first: number, name, start, photos, whether undone, folder.</source>
        <translation>In plaats van geotaggen: de schrijvende runs tonen die ongedaan kunnen worden gemaakt, de nieuwste eerst: nummer, naam, begin, foto&apos;s, of de run ongedaan is gemaakt, map.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Deze help tonen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s and ExifTool&apos;s versions.</source>
        <translation>De versies van het programma en van ExifTool tonen.</translation>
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
        <translation>Geotagt de foto&apos;s in FOLDER op basis van de GPS-track in TRACK, met de
instellingen van het Wayfixer-venster. In plaats van of naast een map
kunnen ook foto&apos;s worden genoemd: die worden genomen in de opgegeven
volgorde, de foto&apos;s van elke FOLDER op naam; een bestand in een formaat
dat het doorzoeken van mappen niet meeneemt, wordt gemeld en weggelaten.
Met --remove-gps worden in plaats daarvan de GPS-gegevens van de foto&apos;s
verwijderd. Meerdere TRACK-bestanden vormen samen één track, waarbij de
segmenten van elk bestand gescheiden blijven. Een track in een ander
formaat (FIT, TCX, KML, NMEA, IGC, GeoJSON en meer, herkend aan de
extensie) wordt door gpsbabel geconverteerd.

Geeft per foto een regel met tabs: het pad, de uitkomst (written,
would-write, failed, skipped, kept, held, not-reached, removed of
would-remove), bij de eerste drie en de laatste twee de breedtegraad,
lengtegraad, hoogte (leeg bij verwijderen) en het doel (photo of het pad
van het sidecarbestand), bij skipped de reden (no-date, outside-track,
gap, missing, bad-name, link of no-gps); als laatste de eindtekst.
Afsluitstatus: 0 na een run, 1 als de track geen punten heeft, een
TRACK-bestand niet kan worden gelezen of geen ondersteunde foto wordt
gevonden, 2 bij verkeerd gebruik, 3 als ExifTool niet kan starten of
niet meer reageert, 4 als het --export-gpx-bestand niet kan worden
geschreven, 5 als de run is voltooid maar een foto is mislukt of een
genoemd bestand is weggelaten (overgeslagen foto&apos;s tellen niet mee),
6 als een andere run naar een FOLDER of de map van een PHOTO schrijft
(zie --wait).</translation>
    </message>
    <message>
        <source>The GPS track files, one or more.</source>
        <translation>De GPS-trackbestanden, één of meer.</translation>
    </message>
    <message>
        <source>The folders of photos, or photos by name, in the order to work on them; a named photo must be of a supported format.</source>
        <translation>De fotomappen, of foto&apos;s op naam, in de volgorde waarin ze moeten worden verwerkt; een genoemde foto moet een ondersteund formaat hebben.</translation>
    </message>
    <message>
        <source>--undo and --list-runs exclude each other.</source>
        <translation>--undo en --list-runs sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--undo takes one run at most.</source>
        <translation>--undo neemt hoogstens één run.</translation>
    </message>
    <message>
        <source>--list-runs takes no track or folder.</source>
        <translation>--list-runs neemt geen track of map.</translation>
    </message>
    <message>
        <source>--local-time, --zone and --tz exclude each other.</source>
        <translation>--local-time, --zone en --tz sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--dst needs --zone.</source>
        <translation>--dst vereist --zone.</translation>
    </message>
    <message>
        <source>--zone takes a zone display text or a text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;, not &quot;%1&quot;.</source>
        <translation>--zone verwacht een weergavetekst van een zone of een tekst die begint met &quot;(UTC+hh:mm)&quot; of &quot;(UTC-hh:mm)&quot;, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--tz takes a tz database name such as Europe/Berlin, or auto, not &quot;%1&quot;.</source>
        <translation>--tz verwacht een naam uit de tz-database, zoals Europe/Berlin, of auto, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--force-sidecar and --no-force-sidecar exclude each other.</source>
        <translation>--force-sidecar en --no-force-sidecar sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--offset takes [+|-][[H:]M:]S, such as -2:10, not &quot;%1&quot;.</source>
        <translation>--offset verwacht [+|-][[H:]M:]S, zoals -2:10, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset without a camera is given more than once.</source>
        <translation>--offset zonder camera is meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>--offset names the camera &quot;%1&quot; more than once.</source>
        <translation>--offset noemt de camera &quot;%1&quot; meer dan eens.</translation>
    </message>
    <message>
        <source>--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not &quot;%1&quot;.</source>
        <translation>--sync verwacht PHOTO=TIME, zoals IMG_0001.JPG=10:02:15, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset and --sync exclude each other.</source>
        <translation>--offset en --sync sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--interpolate and --no-interpolate exclude each other.</source>
        <translation>--interpolate en --no-interpolate sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--max-gap takes a whole number of seconds, not &quot;%1&quot;.</source>
        <translation>--max-gap verwacht een geheel aantal seconden, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-accuracy takes a whole number of metres, not &quot;%1&quot;.</source>
        <translation>--max-accuracy verwacht een geheel aantal meters, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-hdop takes a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--max-hdop verwacht een getal van 0 tot %1, niet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--min-sats takes a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--min-sats verwacht een geheel getal van 0 tot %1, niet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--track-photos takes a folder.</source>
        <translation>--track-photos verwacht een map.</translation>
    </message>
    <message>
        <source>--track-photos and --no-photos-as-track exclude each other.</source>
        <translation>--track-photos en --no-photos-as-track sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1, not &quot;%1&quot;.</source>
        <translation>--jobs verwacht een geheel getal vanaf 1, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--photo-offset and --no-photo-offset exclude each other.</source>
        <translation>--photo-offset en --no-photo-offset sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--gps-time and --no-gps-time exclude each other.</source>
        <translation>--gps-time en --no-gps-time sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--places and --no-places exclude each other.</source>
        <translation>--places en --no-places sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 en --%2 sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--%1 takes ask, yes or no, not &quot;%2&quot;.</source>
        <extracomment>%1 is an option&apos;s name; ask, yes and no are the values it takes.</extracomment>
        <translation>--%1 verwacht ask, yes of no, niet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--remove-gps needs a folder or photos.</source>
        <translation>--remove-gps vereist een map of foto&apos;s.</translation>
    </message>
    <message>
        <source>--remove-gps and --export-gpx exclude each other.</source>
        <translation>--remove-gps en --export-gpx sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>A track and a folder are needed.</source>
        <translation>Er zijn een track en een map nodig.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the usage: the program&apos;s name, its options and arguments, on four lines.</extracomment>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[y]es, [n]o, [N]o to all, [Y]es to all: </source>
        <extracomment>The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every language: show those letters.</extracomment>
        <translation>ja [y], nee [n], nee op alles [N], ja op alles [Y]: </translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the warning.</extracomment>
        <translation>%1: waarschuwing: %2</translation>
    </message>
    <message>
        <source>%1: interrupted.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: onderbroken.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot;.</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the arguments.</extracomment>
        <translation>%1: %2
Probeer &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot;.</source>
        <translation>%1: kan &quot;%2&quot; niet lezen.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no folder.</source>
        <translation>%1: &quot;%2&quot; is geen map.</translation>
    </message>
    <message>
        <source>%1: --track-photos: &quot;%2&quot; is no folder.</source>
        <translation>%1: --track-photos: &quot;%2&quot; is geen map.</translation>
    </message>
    <message>
        <source>%1: %2 Use --wait to wait for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 says which run holds the folder.</extracomment>
        <translation>%1: %2 Gebruik --wait om erop te wachten.</translation>
    </message>
    <message>
        <source>%1: %2 Waiting for it to finish.</source>
        <translation>%1: %2 Wachten tot die klaar is.</translation>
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
