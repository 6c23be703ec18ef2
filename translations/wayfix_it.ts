<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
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
        <translation>Con il nostro software Kestra è possibile visualizzare e modificare le posizioni GPS su una mappa. Consente anche di correggere data e ora delle foto. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>Apri file GPS</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>File GPS Exchange (*.gpx)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open GPS file...</source>
        <translation>Apri file GPS...</translation>
    </message>
    <message>
        <source>Select image folder...</source>
        <translation>Seleziona cartella immagini...</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Seleziona cartella immagini</translation>
    </message>
    <message>
        <source>Export matched photos...</source>
        <translation>Esporta foto abbinate...</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Salva le foto posizionate sulla traccia come waypoint GPX</translation>
    </message>
    <message>
        <source>Undo last run...</source>
        <translation>Annulla ultima esecuzione...</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>Ripristina le foto di un&apos;esecuzione allo stato precedente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Time zone settings...</source>
        <translation>Impostazioni fuso orario...</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Impostazioni fuso orario</translation>
    </message>
    <message>
        <source>Geotag RAW files...</source>
        <translation>Georeferenziazione file RAW...</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Georeferenziazione file RAW</translation>
    </message>
    <message>
        <source>Matching options...</source>
        <translation>Opzioni di abbinamento...</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Opzioni di abbinamento</translation>
    </message>
    <message>
        <source>Videos&apos; dates are local time</source>
        <translation>Date dei video in ora locale</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Per fotocamere che salvano nei video l&apos;ora locale anziché UTC</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Anteprima...</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Cosa farà Avvia con ogni foto</translation>
    </message>
    <message>
        <source>Map...</source>
        <translation>Mappa...</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Sito web di Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Seguici</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>GPS file...</source>
        <translation>File GPS...</translation>
    </message>
    <message>
        <source>Image folder...</source>
        <translation>Cartella immagini...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>Include videos</source>
        <translation>Includi video</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Punti traccia:</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>Apri file traccia GPS</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Seleziona la cartella delle immagini</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>File immagine:</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Selezionare la cartella che contiene le foto</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Annulla ultima esecuzione</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Esecuzione da annullare:</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Esporta foto abbinate</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Chiederà</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Invariata</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>Ha già dati GPS</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e %n altre</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Tile della mappa non disponibili: offline</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Fit track and photos</source>
        <translation>Adatta a traccia e foto</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Trascinare le foto dall&apos;anteprima sulla mappa per posizionarle.</translation>
    </message>
    <message>
        <source>Use the track&apos;s position again</source>
        <translation>Usa di nuovo la posizione della traccia</translation>
    </message>
    <message>
        <source>Place selected photos here</source>
        <translation>Posiziona qui le foto selezionate</translation>
    </message>
    <message>
        <source>Taken here</source>
        <translation>Scattata qui</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Selezionare una foto e scegliere un punto della traccia</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Opzioni di abbinamento</translation>
    </message>
    <message>
        <source>Camera clock correction (h:mm:ss):</source>
        <translation>Correzione orologio fotocamera (h:mm:ss):</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Si somma alla data di scatto di ogni foto: una fotocamera avanti di 2 min 10 s richiede -0:02:10.</translation>
    </message>
    <message>
        <source>Set from a photo...</source>
        <translation>Ricava da una foto...</translation>
    </message>
    <message>
        <source>Interpolate between track points</source>
        <translation>Interpola tra i punti traccia</translation>
    </message>
    <message>
        <source>Skip photos further from the track than</source>
        <translation>Salta le foto distanti dalla traccia più di</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own UTC offset where it has one</source>
        <translation>Usa l&apos;offset UTC della foto, se presente</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp (UTC)</source>
        <translation>Scrivi anche la marca temporale GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s name (city, region, country)</source>
        <translation>Scrivi anche il nome del luogo (città, regione, paese)</translation>
    </message>
    <message>
        <source>Leave out history points less accurate than</source>
        <translation>Escludi punti della cronologia meno precisi di</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Per le cronologie delle posizioni del telefono (file .json): i punti con precisione dichiarata peggiore non vengono usati.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Corrections by camera (empty: the one above):</source>
        <translation>Correzioni per fotocamera (vuoto: quella sopra):</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Drifting clock: each photo of a clock adds a correction</source>
        <translation>Orologio con deriva: ogni foto di un orologio aggiunge una correzione</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Tra due foto di un orologio la correzione varia linearmente nel tempo; prima della prima e dopo l&apos;ultima vale la più vicina.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel</source>
        <translation>Scrivi anche direzione e velocità di spostamento</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera faced</source>
        <translation>Scrivila anche come direzione della fotocamera</translation>
    </message>
    <message>
        <source>Also write the fix quality (DOP, satellites, 2D/3D)</source>
        <translation>Scrivi anche la qualità del posizionamento (DOP, satelliti, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with HDOP above</source>
        <translation>Escludi punti traccia con HDOP superiore a</translation>
    </message>
    <message>
        <source>Leave out track points with fewer satellites than</source>
        <translation>Escludi punti traccia con meno satelliti di</translation>
    </message>
    <message>
        <source>Use photos that have GPS data as track points</source>
        <translation>Usa foto con dati GPS come punti traccia</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>con deriva, %n foto di orologio</numerusform>
            <numerusform>con deriva, %n foto di orologio</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Tutte le altre fotocamere: %1 (sostituisce quella sopra)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Foto di un orologio</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>Ora mostrata dall&apos;orologio (HH:MM:SS o AAAA:MM:GG HH:MM:SS):</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Impossibile leggere il file %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>Il file %1 non è un file traccia: non contiene alcun documento GPX (potrebbe essere, ad esempio, un file di testo o un&apos;immagine).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>Il file %1 non contiene alcun punto traccia.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>I punti traccia del file %1 non hanno orari, quindi nessuna foto può essere abbinata.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>Il file %1 contiene solo waypoint e nessuna traccia, quindi non può posizionare foto.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>Il file %1 contiene solo waypoint o percorsi e nessuna traccia. I suoi punti di percorso non hanno orari, quindi non può posizionare foto.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>Il file %1 non contiene tracce, solo percorsi i cui punti hanno orari; non vengono usati come traccia.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>Il file %1 non contiene tracce, solo percorsi i cui punti hanno orari. Usare i punti di percorso come traccia?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>La traccia caricata in precedenza, %1, resta caricata.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>Il file è danneggiato (primo errore alla riga %1), quindi alcuni punti traccia potrebbero mancare. Punti traccia letti: %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>Il file %1 è danneggiato (primo errore alla riga %2), quindi alcuni dei suoi punti traccia potrebbero mancare. Punti traccia letti dal file: %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>Il file è danneggiato (primo errore alla riga %1, byte %2), quindi mancano i punti traccia successivi. Punti traccia letti: %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>Il file %1 è danneggiato (primo errore alla riga %2, byte %3), quindi mancano i punti traccia successivi. Punti traccia letti dal file: %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Questo file JSON non è una cronologia delle posizioni del telefono. Previsto: Records.json di Google (un elenco &quot;locations&quot;), un mese di Semantic Location History (&quot;timelineObjects&quot;) o Timeline.json del telefono (&quot;semanticSegments&quot; o &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Questo file non è un JSON valido (primo errore alla riga %1, byte %2). Prevista una cronologia delle posizioni del telefono: Records.json di Google (un elenco &quot;locations&quot;), un mese di Semantic Location History (&quot;timelineObjects&quot;) o Timeline.json del telefono (&quot;semanticSegments&quot; o &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>Impossibile leggere questi file, quindi la traccia è composta dagli altri:
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Un&apos;altra esecuzione di Wayfixer (processo %2) sta georeferenziando le foto in &quot;%1&quot;. Due esecuzioni contemporanee potrebbero sovrascrivere l&apos;una le posizioni dell&apos;altra.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Un&apos;altra esecuzione di Wayfixer sta georeferenziando le foto in &quot;%1&quot;. Due esecuzioni contemporanee potrebbero sovrascrivere l&apos;una le posizioni dell&apos;altra.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Premere di nuovo Avvia quando sarà terminata.</translation>
    </message>
    <message>
        <source>%1 (+%2 more)</source>
        <translation>%1 (+ altri %2)</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>Per leggere i file %1 serve il programma gpsbabel, che non è stato trovato.

Installare il pacchetto &quot;gpsbabel&quot; e aprire di nuovo il file. I file GPX vengono letti senza di esso.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabel non è riuscito a leggere il file traccia:
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>non ha indicato alcun motivo (codice di uscita %1)</translation>
    </message>
    <message>
        <source>gpsbabel did not finish reading the track file within %1 seconds.</source>
        <translation>gpsbabel non ha finito di leggere il file traccia entro %1 secondi.</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Tutti i file traccia (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>La cartella non contiene alcun file immagine supportato!</translation>
    </message>
    <message>
        <source>No supported images here; %1 in %2 subfolders: %3</source>
        <translation>Nessuna immagine supportata qui; %1 in %2 sottocartelle: %3</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>Nessuna immagine supportata qui; %1 in 1 sottocartella: %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>selezionare Includi sottocartelle.</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>usare --recursive.</translation>
    </message>
    <message>
        <source>%1 in %2 folders</source>
        <translation>%1 in %2 cartelle</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>Impossibile leggere la sottocartella &quot;%1&quot;: le sue foto vengono saltate.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>Impossibile aprire il browser</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1 waypoint salvato in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Saved %1 waypoints in &quot;%2&quot;.</source>
        <translation>%1 waypoint salvati in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>Pagina della guida %1 non trovata: deve trovarsi accanto al programma o nella sua cartella dei dati installata.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>Il file %s è protetto da scrittura. Salvare comunque le modifiche?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>Sovrascrivere i dati GPS esistenti in %s?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>Ha %1; la traccia la posiziona in %2, a %3 di distanza.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>Ha %1; posizionata a mano in %2, a %3 di distanza.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>Sovrascrivere i nomi dei luoghi in %s?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>Impossibile avviare ExifTool, quindi nessuna foto può essere letta o georeferenziata.

Installare il programma &quot;exiftool&quot; (pacchetto Debian libimage-exiftool-perl) e avviare di nuovo Wayfixer.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifTool ha smesso di rispondere: tre foto di fila non hanno avuto risposta, nemmeno da un ExifTool appena riavviato, quindi l&apos;esecuzione è stata interrotta. Foto non elaborate: %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifTool non trovato</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifTool ha lasciato il file invariato: non può salvare dati GPS in questo formato</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Scrivi (posizionata a mano)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Rimuovi dati GPS</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>Rimuovi dati GPS da %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>non è un file normale, quindi non è una foto</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>formato foto non supportato, quindi escluso (supportati: %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifTool non è riuscito a scrivere il file</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>qualcosa che non è un file (ad esempio una cartella o un collegamento) ha il nome del suo sidecar XMP</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>il file è un collegamento simbolico, che non viene seguito in scrittura: potrebbe portare fuori dalla cartella</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>qualcosa ha già il nome del file temporaneo di ExifTool &quot;%1&quot;, quindi il file non è stato scritto</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>rimosso &quot;%1&quot;, un file temporaneo lasciato da un&apos;esecuzione precedente</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifTool non ha risposto in tempo</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifTool è terminato prima di rispondere (è stato chiuso forzatamente o si è arrestato in modo anomalo)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>impossibile mettere la copia scritta al posto del file</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>impossibile scrivere il registro di annullamento (%1), quindi il file non è stato modificato</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifTool non ha fornito i valori dei tag da conservare</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>il registro non indica un tag semplice (&quot;%1&quot;), quindi non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>il nome del file non è UTF-8 valido, quindi non può essere passato a ExifTool</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>il nome del file contiene un a capo insieme a &quot;$&quot; o &quot;@&quot;, quindi non può essere passato a ExifTool</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Rimosso un file temporaneo di ExifTool lasciato da un&apos;esecuzione precedente.</translation>
    </message>
    <message>
        <source>Removed %1 temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>Rimossi %1 file temporanei di ExifTool lasciati da esecuzioni precedenti.</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>%1 non scritti: %2</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>L&apos;ora mostrata deve essere nel formato HH:MM:SS o AAAA:MM:GG HH:MM:SS.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>&quot;%1&quot; non ha una data di scatto leggibile.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>L&apos;ora mostrata dista più di 9999 ore dalla data di scatto di &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Avvia georeferenziazione automatica</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Completato (1 file saltato).</translation>
    </message>
    <message>
        <source>Finished (skipped %1 files).</source>
        <translation>Completato (%1 file saltati).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation>Interrotto dopo %1 di %2 file.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped 1 file).</source>
        <translation>Interrotto dopo %1 di %2 file (1 file saltato).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped %3 files).</source>
        <translation>Interrotto dopo %1 di %2 file (%3 file saltati).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>Posizionata su un punto traccia a %1; il punto più vicino è a %2.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>Scattata in una pausa tra due segmenti della traccia, a %1 dal punto più vicino.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>La foto registra UTC%1, ma l&apos;impostazione del fuso orario le assegna UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>La traccia (da %1 a %2) e le foto (da %3 a %4) non si sovrappongono nel tempo: controllare il fuso orario e l&apos;orologio della fotocamera.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Ora locale (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fuso orario %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Fuso orario %1, con le sue regole</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Fuso orario del luogo di ogni foto</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Fuso orario %1, ora legale (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>correzione orologio %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>correzione orologio da %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>correzioni orologio proprie per %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>correzione orologio con deriva tra foto di orologio</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolato</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>limite di separazione %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>offset UTC propri delle foto</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>ora GPS scritta</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>nomi dei luoghi scritti</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>direzione e velocità scritte</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>direzione fotocamera scritta</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>qualità del posizionamento scritta</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>punti con HDOP superiore a %1 esclusi</translation>
    </message>
    <message>
        <source>points with fewer than %1 satellites left out</source>
        <translation>punti con meno di %1 satelliti esclusi</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>foto con dati GPS come punti traccia</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>Impossibile leggere la tabella dei luoghi %1 (%2). Installare il pacchetto &quot;libtimezonemap-data&quot; per trovare luoghi e fusi orari in base alla posizione.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>non contiene luoghi</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Per posizionare &quot;%1&quot; qui, dove la traccia passa il %3, l&apos;orologio della fotocamera richiede una correzione di %2.

Usare %2 come correzione dell&apos;orologio?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Per posizionare &quot;%1&quot; qui, dove la traccia passa il %3, l&apos;orologio della fotocamera richiede una correzione di %2.

Usare %2 come correzione dell&apos;orologio per %4?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>&quot;%1&quot; non ha una data di scatto leggibile, quindi nessuna correzione dell&apos;orologio può posizionarla.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>La traccia passa qui a più di 9999 ore dalla data di scatto di &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>&quot;%1&quot; non è ancora stata letta. Riprovare quando l&apos;anteprima l&apos;avrà letta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>&quot;%1&quot; non è un registro di esecuzione di Wayfixer (o è di una versione più recente), quindi non è stato annullato nulla.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Questa esecuzione era già stata annullata, quindi non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Non c&apos;è nessuna esecuzione da annullare.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>L&apos;esecuzione &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>Undone: %1 files set back, %2 sidecars the run made removed.</source>
        <translation>Annullata: %1 file ripristinati, %2 sidecar creati dall&apos;esecuzione rimossi.</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>Il registro termina con una riga danneggiata (l&apos;esecuzione è stata interrotta); le scritture precedenti sono state annullate.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: modificato dopo l&apos;esecuzione, lasciato invariato</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1: non più presente, saltato</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1: impossibile ripristinare: %2</translation>
    </message>
    <message>
        <source>%1  %2  %3 photos</source>
        <translation>%1  %2  %3 foto</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(annullata)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>Ripristinare le foto di questa esecuzione allo stato precedente?

%1

Le foto modificate dopo l&apos;esecuzione restano invariate.</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>Scrivi nella foto</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>Scrivi in %1</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>Chiederà: ha nomi dei luoghi</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>Chiederà: ha dati GPS</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>Chiederà: protetta da scrittura</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>Impossibile scrivere: il nome del sidecar è occupato</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Non letta: ExifTool non ha risposto</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Non ancora letta</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Salta: nessuna data di scatto</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Salta: oltre il limite di separazione</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Salta: il file manca</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Salta: il nome non può essere passato a ExifTool</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Salta: collegamento simbolico, non seguito</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Salta: nessun dato GPS</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Salta: fuori dalla traccia</translation>
    </message>
    <message>
        <source>%1 to write</source>
        <translation>%1 da scrivere</translation>
    </message>
    <message>
        <source>%1 with GPS data (will ask)</source>
        <translation>%1 con dati GPS (chiederà)</translation>
    </message>
    <message>
        <source>%1 write-protected (will ask)</source>
        <translation>%1 protette da scrittura (chiederà)</translation>
    </message>
    <message>
        <source>%1 outside the track</source>
        <translation>%1 fuori dalla traccia</translation>
    </message>
    <message>
        <source>%1 beyond the gap limit</source>
        <translation>%1 oltre il limite di separazione</translation>
    </message>
    <message>
        <source>%1 without a date</source>
        <translation>%1 senza data</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 mancanti</translation>
    </message>
    <message>
        <source>%1 with unusable names</source>
        <translation>%1 con nomi inutilizzabili</translation>
    </message>
    <message>
        <source>%1 symbolic links</source>
        <translation>%1 collegamenti simbolici</translation>
    </message>
    <message>
        <source>%1 that cannot be written</source>
        <translation>%1 non scrivibili</translation>
    </message>
    <message>
        <source>%1 not read</source>
        <translation>%1 non lette</translation>
    </message>
    <message>
        <source>%1 still to read</source>
        <translation>%1 ancora da leggere</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (a %2 di distanza)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Ora traccia</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Dati GPS attuali</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Con Avvia</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Verifica orario</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start with selected photos only</source>
        <translation>Avvia solo con le foto selezionate</translation>
    </message>
    <message>
        <source>Place at position...</source>
        <translation>Posiziona in un punto...</translation>
    </message>
    <message>
        <source>Remove GPS data...</source>
        <translation>Rimuovi dati GPS...</translation>
    </message>
    <message>
        <source>Clear placements</source>
        <translation>Cancella posizionamenti</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Selezionare prima le foto da posizionare.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>Posiziona in un punto</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Posizione per la foto, ad es. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Position for the %1 photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Posizione per le %1 foto, ad es. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Rimuovere i dati GPS (posizione e marca temporale GPS) di 1 foto? Se i dati sono salvati in un sidecar, vengono rimossi da lì.</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of %1 photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>Rimuovere i dati GPS (posizione e marca temporale GPS) di %1 foto? Se i dati di una foto sono salvati in un sidecar, vengono rimossi da lì.</translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Georeferenziazione file RAW</translation>
    </message>
    <message>
        <source>Save GPS data in XMP sidecar files only</source>
        <translation>Salva i dati GPS solo in file sidecar XMP</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Se esistono già file sidecar, verranno usati indipendentemente da questa impostazione. Altrimenti i metadati verranno incorporati direttamente nei file RAW.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Impostazioni fuso orario</translation>
    </message>
    <message>
        <source>Use local time</source>
        <translation>Usa ora locale</translation>
    </message>
    <message>
        <source>Use local time (%1)</source>
        <translation>Usa ora locale (%1)</translation>
    </message>
    <message>
        <source>Set time zone</source>
        <translation>Imposta fuso orario</translation>
    </message>
    <message>
        <source>Daylight savings time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Zone by name, with its own summer time</source>
        <translation>Fuso per nome, con la sua ora legale</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Qualsiasi parte del nome: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Where each photo was taken</source>
        <translation>Dove è stata scattata ogni foto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Georeferenzia le foto a partire da una traccia GPS.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>File traccia GPS da aprire all&apos;avvio.</translation>
    </message>
</context>
</TS>
