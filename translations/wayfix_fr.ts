<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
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
        <translation>Avec notre logiciel Kestra, vous pouvez afficher et ajuster les positions GPS sur une carte. Il permet aussi de corriger la date et l&apos;heure de vos photos. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>Ouvrir un fichier GPS</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>Fichier GPS Exchange (*.gpx)</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Choisir le dossier photos</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Enregistrer les photos placées sur la trace comme points de passage GPX</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>Rétablir les photos d&apos;un traitement dans l&apos;état où elles étaient avant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Réglages du fuseau horaire</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Géolocaliser les fichiers RAW</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Options de correspondance</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Pour les appareils qui enregistrent l&apos;heure locale dans les vidéos plutôt que l&apos;heure UTC</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Ce que « Démarrer » fera de chaque photo</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Site web de Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Suivez-nous</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Points de trace :</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>Ouvrir un fichier de trace GPS</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Choisir le dossier photos</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>Fichiers image :</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Choisir le dossier qui contient les photos</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Annuler le dernier traitement</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Traitement à annuler :</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Exporter les photos associées</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open GPS file...</source>
        <translation>&amp;Ouvrir un fichier GPS...</translation>
    </message>
    <message>
        <source>Select &amp;image folder...</source>
        <translation>Choisir le &amp;dossier photos...</translation>
    </message>
    <message>
        <source>&amp;Export matched photos...</source>
        <translation>&amp;Exporter les photos associées...</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>&amp;Annuler le dernier traitement...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Time zone settings...</source>
        <translation>Réglages du &amp;fuseau horaire...</translation>
    </message>
    <message>
        <source>Geotag &amp;RAW files...</source>
        <translation>Géolocaliser les fichiers &amp;RAW...</translation>
    </message>
    <message>
        <source>&amp;Matching options...</source>
        <translation>&amp;Options de correspondance...</translation>
    </message>
    <message>
        <source>&amp;Videos&apos; dates are local time</source>
        <translation>Les dates des &amp;vidéos sont en heure locale</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>A&amp;perçu...</translation>
    </message>
    <message>
        <source>M&amp;ap...</source>
        <translation>&amp;Carte...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Quorvel Systems &amp;Website</source>
        <translation>Site &amp;web de Quorvel Systems</translation>
    </message>
    <message>
        <source>&amp;Follow Us</source>
        <translation>Suivez-&amp;nous</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Step 1: open the GPS track</source>
        <translation>Étape 1 : ouvrir la trace GPS</translation>
    </message>
    <message>
        <source>Step 2: choose the image folder</source>
        <translation>Étape 2 : choisir le dossier photos</translation>
    </message>
    <message>
        <source>Step 3: start</source>
        <translation>Étape 3 : démarrer</translation>
    </message>
    <message>
        <source>&amp;GPS file...</source>
        <translation>Fichier &amp;GPS...</translation>
    </message>
    <message>
        <source>GPS track file</source>
        <translation>Fichier de trace GPS</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Réglages en vigueur</translation>
    </message>
    <message>
        <source>&amp;Image folder...</source>
        <translation>Dossier &amp;photos...</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Dossier photos</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>Inclure les so&amp;us-dossiers</translation>
    </message>
    <message>
        <source>Include &amp;videos</source>
        <translation>Inclure les &amp;vidéos</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>File being processed</source>
        <translation>Fichier en cours de traitement</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>À confirmer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Laissée telle quelle</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>A déjà des données GPS</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Tuiles de carte indisponibles : hors ligne</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Faites glisser des photos de l&apos;aperçu sur la carte pour les placer.</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Sélectionnez une photo et choisissez un point de la trace</translation>
    </message>
    <message>
        <source>The track and the photos. The arrow keys move the map, + and - zoom.</source>
        <translation>La trace et les photos. Les touches fléchées déplacent la carte, + et - zooment.</translation>
    </message>
    <message>
        <source>&amp;Fit track and photos</source>
        <translation>&amp;Ajuster à la trace et aux photos</translation>
    </message>
    <message>
        <source>&amp;Use the track&apos;s position again</source>
        <translation>&amp;Reprendre la position de la trace</translation>
    </message>
    <message>
        <source>&amp;Place selected photos here</source>
        <translation>&amp;Placer ici les photos sélectionnées</translation>
    </message>
    <message>
        <source>&amp;Taken here</source>
        <translation>Prise &amp;ici</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Options de correspondance</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Ajoutée à la date de prise de vue de chaque photo : un appareil qui avance de 2 min 10 s demande -0:02:10.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Pour les historiques des positions de téléphone (fichiers .json) : les points dont la précision indiquée est moins bonne ne sont pas utilisés.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Entre deux photos d&apos;horloge, la correction varie linéairement dans le temps ; avant la première et après la dernière, la plus proche s&apos;applique.</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>dérive, %n photo d&apos;horloge</numerusform>
            <numerusform>dérive, %n photos d&apos;horloge</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Tous les autres appareils : %1 (remplace celle du haut)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Photo d&apos;une horloge</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>L&apos;heure affichée par l&apos;horloge (HH:MM:SS, ou AAAA:MM:JJ HH:MM:SS) :</translation>
    </message>
    <message>
        <source>Camera clock co&amp;rrection (h:mm:ss):</source>
        <translation>&amp;Correction de l&apos;horloge de l&apos;appareil (h:mm:ss) :</translation>
    </message>
    <message>
        <source>Set from a &amp;photo...</source>
        <translation>D&apos;après une &amp;photo...</translation>
    </message>
    <message>
        <source>&amp;Interpolate between track points</source>
        <translation>&amp;Interpoler entre les points de trace</translation>
    </message>
    <message>
        <source>S&amp;kip photos further from the track than</source>
        <translation>Ignorer si l&apos;écart à la trace &amp;dépasse</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own &amp;UTC offset where it has one</source>
        <translation>Utiliser le décalage &amp;UTC propre à la photo s&apos;il existe</translation>
    </message>
    <message>
        <source>Also write the GPS &amp;time stamp (UTC)</source>
        <translation>Écrire aussi l&apos;&amp;horodatage GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s &amp;name (city, region, country)</source>
        <translation>Écrire aussi le &amp;nom du lieu (ville, région, pays)</translation>
    </message>
    <message>
        <source>Leave out history points less &amp;accurate than</source>
        <translation>&amp;Exclure les points d&apos;historique moins précis que</translation>
    </message>
    <message>
        <source>Corrections &amp;by camera (empty: the one above):</source>
        <translation>Correc&amp;tions par appareil (vide : celle du haut) :</translation>
    </message>
    <message>
        <source>&amp;Drifting clock: each photo of a clock adds a correction</source>
        <translation>Horloge qui dé&amp;rive : chaque photo d&apos;horloge ajoute une correction</translation>
    </message>
    <message>
        <source>Also write the direction and &amp;speed of travel</source>
        <translation>Écrire aussi la direction et la &amp;vitesse de déplacement</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera &amp;faced</source>
        <translation>&amp;L&apos;écrire aussi comme direction de visée de l&apos;appareil</translation>
    </message>
    <message>
        <source>Also write the fix &amp;quality (DOP, satellites, 2D/3D)</source>
        <translation>Écrire aussi la &amp;qualité du fix (DOP, satellites, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with &amp;HDOP above</source>
        <translation>E&amp;xclure les points de trace dont le HDOP dépasse</translation>
    </message>
    <message>
        <source>Leave out track points with fe&amp;wer satellites than</source>
        <translation>Exclure les points ayant moins de &amp;satellites que</translation>
    </message>
    <message>
        <source>Use photos that have &amp;GPS data as track points</source>
        <translation>Utiliser les photos ayant des données &amp;GPS comme points de trace</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de trace : il ne contient aucun document GPX (c&apos;est peut-être un fichier texte ou une image).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>Le fichier %1 ne contient aucun point de trace.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>Les points de trace du fichier %1 n&apos;ont pas d&apos;heure : aucune photo ne peut donc leur être associée.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>Le fichier %1 ne contient que des points de passage et aucune trace : il ne peut donc pas placer de photos.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>Le fichier %1 ne contient que des points de passage ou des itinéraires et aucune trace. Ses points d&apos;itinéraire n&apos;ont pas d&apos;heure : il ne peut donc pas placer de photos.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>Le fichier %1 ne contient aucune trace, seulement des itinéraires dont les points ont une heure ; ils ne sont pas utilisés comme trace.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>Le fichier %1 ne contient aucune trace, seulement des itinéraires dont les points ont une heure. Utiliser les points d&apos;itinéraire comme trace ?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>La trace chargée auparavant, %1, reste chargée.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>Le fichier est endommagé (première erreur à la ligne %1) : certains de ses points de trace manquent peut-être. Points de trace lus : %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>Le fichier %1 est endommagé (première erreur à la ligne %2) : certains de ses points de trace manquent peut-être. Points de trace lus dans ce fichier : %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>Le fichier est endommagé (première erreur à la ligne %1, octet %2) : les points de trace qui suivent manquent. Points de trace lus : %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>Le fichier %1 est endommagé (première erreur à la ligne %2, octet %3) : les points de trace qui suivent manquent. Points de trace lus dans ce fichier : %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Ce fichier JSON n&apos;est pas un historique des positions de téléphone. Attendu : le fichier Records.json de Google (une liste « locations »), un mois de Semantic Location History (« timelineObjects ») ou le fichier Timeline.json du téléphone (« semanticSegments » ou « rawSignals »).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Ce fichier n&apos;est pas un JSON valide (première erreur à la ligne %1, octet %2). Attendu : un historique des positions de téléphone, soit le fichier Records.json de Google (une liste « locations »), un mois de Semantic Location History (« timelineObjects ») ou le fichier Timeline.json du téléphone (« semanticSegments » ou « rawSignals »).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être lus ; la trace est donc formée des autres :
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Un autre traitement Wayfixer (processus %2) est en train de géolocaliser les photos de « %1 ». Deux traitements simultanés pourraient écraser mutuellement leurs positions.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Un autre traitement Wayfixer est en train de géolocaliser les photos de « %1 ». Deux traitements simultanés pourraient écraser mutuellement leurs positions.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Relancez une fois celui-ci terminé.</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>La lecture des fichiers %1 nécessite le programme gpsbabel, qui est introuvable.

Installez le paquet « gpsbabel » et rouvrez le fichier. Les fichiers GPX sont lus sans lui.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabel n&apos;a pas pu lire le fichier de trace :
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>aucune raison indiquée (code de sortie %1)</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Tous les fichiers de trace (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>Le dossier ne contient aucun fichier image pris en charge !</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>Aucune image prise en charge ici ; %1 dans 1 sous-dossier : %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>cochez « Inclure les sous-dossiers ».</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>utilisez --recursive.</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>Impossible de lire le sous-dossier « %1 » : ses photos sont ignorées.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>Impossible d&apos;ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1 point de passage enregistré dans « %1 ».</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>La page d&apos;aide %1 est introuvable : elle doit se trouver à côté du programme ou dans son dossier de données installé.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>Le fichier %s est protégé en écriture. Voulez-vous vraiment enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>Écraser les données GPS existantes de %s ?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>Elle se trouve à %1 ; la trace la place à %2, à %3 de là.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>Elle se trouve à %1 ; vous l&apos;avez placée à %2, à %3 de là.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>Écraser les noms de lieux de %s ?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>Impossible de lancer ExifTool : aucune photo ne peut donc être lue ni géolocalisée.

Installez le programme « exiftool » (paquet Debian libimage-exiftool-perl) et relancez Wayfixer.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifTool ne répond plus : trois photos de suite n&apos;ont obtenu aucune réponse, même d&apos;un ExifTool tout juste relancé ; le traitement a donc été arrêté. Photos non atteintes : %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifTool introuvable</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifTool a laissé le fichier inchangé : il ne peut pas enregistrer de données GPS dans ce format</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Écrire (placée à la main)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Supprimer les données GPS</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>Supprimer les données GPS de %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>pas un fichier ordinaire, donc pas une photo</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>format de photo non pris en charge, donc exclu (pris en charge : %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifTool n&apos;a pas pu écrire le fichier</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>un élément qui n&apos;est pas un fichier (un dossier ou un lien, par exemple) porte le nom de son fichier annexe XMP</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>le fichier est un lien symbolique, à travers lequel rien n&apos;est écrit : il pourrait mener hors du dossier</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>un élément porte déjà le nom du fichier temporaire d&apos;ExifTool « %1 » : le fichier n&apos;a donc pas été écrit</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>« %1 » supprimé, un fichier temporaire laissé par un traitement précédent</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifTool n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifTool s&apos;est arrêté avant de répondre (arrêt forcé ou plantage)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>la copie écrite n&apos;a pas pu prendre la place du fichier</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>le journal d&apos;annulation n&apos;a pas pu être écrit (%1) : le fichier n&apos;a donc pas été modifié</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifTool n&apos;a fourni aucune valeur des balises à conserver</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>le journal ne nomme pas une balise simple (« %1 ») : rien n&apos;a donc été écrit</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>le nom du fichier n&apos;est pas en UTF-8 valide : il ne peut donc pas être transmis à ExifTool</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>le nom du fichier contient un saut de ligne avec « $ » ou « @ » : il ne peut donc pas être transmis à ExifTool</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Un fichier temporaire d&apos;ExifTool laissé par un traitement précédent a été supprimé.</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>L&apos;heure affichée doit être au format HH:MM:SS ou AAAA:MM:JJ HH:MM:SS.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>« %1 » n&apos;a pas de date de prise de vue lisible.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>L&apos;heure affichée est à plus de 9999 heures de la date de prise de vue de « %1 ».</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Démarrer la géolocalisation automatique</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Terminé (1 fichier ignoré).</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>Placée sur un point de trace distant de %1 ; le point le plus proche est à %2.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>Prise pendant une pause entre deux segments de trace, à %1 du point le plus proche.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>La photo indique UTC%1, mais le réglage du fuseau horaire lui donne UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>La trace (%1 à %2) et les photos (%3 à %4) ne se chevauchent pas dans le temps : vérifiez le fuseau horaire et l&apos;horloge de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Heure locale (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fuseau horaire %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Fuseau horaire %1, avec ses propres règles</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Fuseau horaire du lieu de chaque prise de vue</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Fuseau horaire %1, heure d&apos;été (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>correction d&apos;horloge %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>correction d&apos;horloge d&apos;après %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>corrections d&apos;horloge propres pour %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>correction d&apos;horloge dérivant entre les photos d&apos;horloge</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolé</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>écart maximal %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>décalages UTC propres aux photos</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>heure GPS écrite</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>noms de lieux écrits</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>direction et vitesse écrites</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>direction de l&apos;appareil écrite</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>qualité du fix écrite</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>points au HDOP supérieur à %1 exclus</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>photos avec données GPS comme points de trace</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>La table des lieux %1 n&apos;a pas pu être lue (%2). Installez le paquet « libtimezonemap-data » pour trouver les lieux et les fuseaux d&apos;après la position.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop volumineuse</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>ne contient aucun lieu</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Pour que « %1 » soit placée ici, où la trace passe à %3, l&apos;horloge de l&apos;appareil a besoin d&apos;une correction de %2.

Utiliser %2 comme correction d&apos;horloge ?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Pour que « %1 » soit placée ici, où la trace passe à %3, l&apos;horloge de l&apos;appareil a besoin d&apos;une correction de %2.

Utiliser %2 comme correction d&apos;horloge pour %4 ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>« %1 » n&apos;a pas de date de prise de vue lisible : aucune correction d&apos;horloge ne peut donc la placer.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>La trace passe ici à plus de 9999 heures de la date de prise de vue de « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>« %1 » n&apos;a pas encore été lue. Réessayez quand l&apos;aperçu l&apos;aura lue.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>« %1 » n&apos;est pas un journal de traitement Wayfixer (ou provient d&apos;une version plus récente) : rien n&apos;a donc été annulé.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Ce traitement a déjà été annulé : rien n&apos;a donc été fait.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Il n&apos;y a aucun traitement à annuler.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de traitement « %1 ».</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>Le journal se termine par une ligne endommagée (le traitement a été interrompu) ; les écritures qui la précèdent ont été annulées.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1 : modifié depuis le traitement, laissé tel quel</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1 : n&apos;existe plus, ignoré</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1 : n&apos;a pas pu être rétabli : %2</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(annulé)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>Rétablir les photos de ce traitement dans l&apos;état où elles étaient avant ?

%1

Les photos modifiées depuis le traitement sont laissées telles quelles.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more)</source>
        <translation>
            <numerusform>%1 (+%n autre)</numerusform>
            <numerusform>%1 (+%n autres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gpsbabel did not finish reading the track file within %n seconds.</source>
        <translation>
            <numerusform>gpsbabel n&apos;a pas terminé la lecture du fichier de trace en %n seconde.</numerusform>
            <numerusform>gpsbabel n&apos;a pas terminé la lecture du fichier de trace en %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No supported images here; %1 in %n subfolders: %2</source>
        <translation>
            <numerusform>Aucune image prise en charge ici ; %1 dans %n sous-dossier : %2</numerusform>
            <numerusform>Aucune image prise en charge ici ; %1 dans %n sous-dossiers : %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n folders</source>
        <translation>
            <numerusform>%1 dans %n dossier</numerusform>
            <numerusform>%1 dans %n dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n waypoints in &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n point de passage enregistré dans « %1 ».</numerusform>
            <numerusform>%n points de passage enregistrés dans « %1 ».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>
            <numerusform>%n fichier temporaire d&apos;ExifTool laissé par un traitement précédent a été supprimé.</numerusform>
            <numerusform>%n fichiers temporaires d&apos;ExifTool laissés par des traitements précédents ont été supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not written: %1</source>
        <translation>
            <numerusform>Non écrite (%n) : %1</numerusform>
            <numerusform>Non écrites (%n) : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished (skipped %n files).</source>
        <translation>
            <numerusform>Terminé (%n fichier ignoré).</numerusform>
            <numerusform>Terminé (%n fichiers ignorés).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Arrêté après %1 sur %n fichier.</numerusform>
            <numerusform>Arrêté après %1 sur %n fichiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped 1 file).</source>
        <translation>
            <numerusform>Arrêté après %1 sur %n fichier (1 fichier ignoré).</numerusform>
            <numerusform>Arrêté après %1 sur %n fichiers (1 fichier ignoré).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped %2 files).</source>
        <translation>
            <numerusform>Arrêté après %1 sur %n fichier (fichiers ignorés : %2).</numerusform>
            <numerusform>Arrêté après %1 sur %n fichiers (fichiers ignorés : %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <source>points with fewer than %n satellites left out</source>
        <translation>
            <numerusform>points ayant moins de %n satellite exclus</numerusform>
            <numerusform>points ayant moins de %n satellites exclus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n files set back, %1 sidecars the run made removed.</source>
        <translation>
            <numerusform>Annulé : %n fichier rétabli ; fichiers annexes créés par le traitement supprimés : %1.</numerusform>
            <numerusform>Annulé : %n fichiers rétablis ; fichiers annexes créés par le traitement supprimés : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n photos</source>
        <translation>
            <numerusform>%1  %2  %n photo</numerusform>
            <numerusform>%1  %2  %n photos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>Écrire dans la photo</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>Écrire dans %1</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>À confirmer : a des noms de lieux</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>À confirmer : a des données GPS</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>À confirmer : protégée en écriture</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>Écriture impossible : le nom de son fichier annexe est déjà utilisé</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Non lue : ExifTool n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Pas encore lue</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Ignorer : pas de date de prise de vue</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Ignorer : au-delà de l&apos;écart maximal</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Ignorer : le fichier est manquant</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Ignorer : le nom ne peut pas être transmis à ExifTool</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Ignorer : lien symbolique, non suivi</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Ignorer : pas de données GPS</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Ignorer : hors de la trace</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (à %2 de là)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Heure de la trace</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Données GPS actuelles</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Contrôle de l&apos;heure</translation>
    </message>
    <message numerus="yes">
        <source>%n to write</source>
        <translation>
            <numerusform>%n à écrire</numerusform>
            <numerusform>%n à écrire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with GPS data (will ask)</source>
        <translation>
            <numerusform>%n avec données GPS (à confirmer)</numerusform>
            <numerusform>%n avec données GPS (à confirmer)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n write-protected (will ask)</source>
        <translation>
            <numerusform>%n protégée en écriture (à confirmer)</numerusform>
            <numerusform>%n protégées en écriture (à confirmer)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the track</source>
        <translation>
            <numerusform>%n hors de la trace</numerusform>
            <numerusform>%n hors de la trace</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the gap limit</source>
        <translation>
            <numerusform>%n au-delà de l&apos;écart maximal</numerusform>
            <numerusform>%n au-delà de l&apos;écart maximal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a date</source>
        <translation>
            <numerusform>%n sans date</numerusform>
            <numerusform>%n sans date</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n manquante</numerusform>
            <numerusform>%n manquantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with unusable names</source>
        <translation>
            <numerusform>%n au nom inutilisable</numerusform>
            <numerusform>%n aux noms inutilisables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links</source>
        <translation>
            <numerusform>%n lien symbolique</numerusform>
            <numerusform>%n liens symboliques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be written</source>
        <translation>
            <numerusform>%n impossible à écrire</numerusform>
            <numerusform>%n impossibles à écrire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not read</source>
        <translation>
            <numerusform>%n non lue</numerusform>
            <numerusform>%n non lues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still to read</source>
        <translation>
            <numerusform>%n encore à lire</numerusform>
            <numerusform>%n encore à lire</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Image de %1</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Sélectionnez d&apos;abord les photos à placer.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>Placer à une position</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Position de la photo, par exemple 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos; :</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Supprimer les données GPS (position et horodatage GPS) de 1 photo ? Une photo dont les données se trouvent dans un fichier annexe les y perd.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Photos read</source>
        <translation>Photos lues</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start with s&amp;elected photos only</source>
        <translation>Démarrer avec les photos &amp;sélectionnées seulement</translation>
    </message>
    <message>
        <source>&amp;Place at position...</source>
        <translation>&amp;Placer à une position...</translation>
    </message>
    <message>
        <source>&amp;Remove GPS data...</source>
        <translation>Supprimer les données &amp;GPS...</translation>
    </message>
    <message>
        <source>C&amp;lear placements</source>
        <translation>&amp;Effacer les placements</translation>
    </message>
    <message numerus="yes">
        <source>Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>
            <numerusform>Position de %n photo, par exemple 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos; :</numerusform>
            <numerusform>Position des %n photos, par exemple 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos; :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>
            <numerusform>Supprimer les données GPS (position et horodatage GPS) de %n photo ? Une photo dont les données se trouvent dans un fichier annexe les y perd.</numerusform>
            <numerusform>Supprimer les données GPS (position et horodatage GPS) de %n photos ? Les photos dont les données se trouvent dans un fichier annexe les y perdent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Géolocaliser les fichiers RAW</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Si des fichiers annexes existent déjà, ils seront utilisés quel que soit ce réglage. Sinon, les métadonnées seront incorporées directement dans les fichiers RAW.</translation>
    </message>
    <message>
        <source>&amp;Save GPS data in XMP sidecar files only</source>
        <translation>&amp;Enregistrer les données GPS uniquement dans des fichiers annexes XMP</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Réglages du fuseau horaire</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Toute partie du nom : Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Use &amp;local time</source>
        <translation>Utiliser l&apos;heure &amp;locale</translation>
    </message>
    <message>
        <source>Use &amp;local time (%1)</source>
        <translation>Utiliser l&apos;heure &amp;locale (%1)</translation>
    </message>
    <message>
        <source>&amp;Set time zone</source>
        <translation>&amp;Définir le fuseau horaire</translation>
    </message>
    <message>
        <source>&amp;Daylight savings time</source>
        <translation>&amp;Heure d&apos;été</translation>
    </message>
    <message>
        <source>Zone by &amp;name, with its own summer time</source>
        <translation>Fuseau par &amp;nom, avec sa propre heure d&apos;été</translation>
    </message>
    <message>
        <source>&amp;Where each photo was taken</source>
        <translation>Fuseau du lieu de &amp;chaque prise de vue</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Search the zone names</source>
        <translation>Rechercher dans les noms de fuseaux</translation>
    </message>
    <message>
        <source>Zone names</source>
        <translation>Noms de fuseaux</translation>
    </message>
</context>
<context>
    <name>TypedPosition</name>
    <message>
        <source>Only one comma may part the latitude from the longitude.</source>
        <translation>Une seule virgule peut séparer la latitude de la longitude.</translation>
    </message>
    <message>
        <source>There are more than two hemisphere letters.</source>
        <translation>Il y a plus de deux lettres d&apos;hémisphère.</translation>
    </message>
    <message>
        <source>A sign stands after the longitude.</source>
        <translation>Un signe se trouve après la longitude.</translation>
    </message>
    <message>
        <source>A hemisphere is given twice.</source>
        <translation>Un hémisphère est indiqué deux fois.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number.</source>
        <translation>« %1 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>There are more numbers than a latitude and a longitude hold (decimals take a point, not a comma).</source>
        <translation>Il y a plus de nombres que n&apos;en contiennent une latitude et une longitude (les décimales s&apos;écrivent avec un point, pas une virgule).</translation>
    </message>
    <message>
        <source>There are more numbers than degrees, minutes and seconds.</source>
        <translation>Il y a plus de nombres que de degrés, minutes et secondes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows no number.</source>
        <translation>« %1 » ne suit aucun nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where %2 belong.</source>
        <translation>« %1 » se trouve à la place des %2.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a position.</source>
        <translation>« %1 » n&apos;a pas sa place dans une position.</translation>
    </message>
    <message>
        <source>Type a latitude and a longitude, such as 47.1, 11.2.</source>
        <translation>Saisissez une latitude et une longitude, par exemple 47.1, 11.2.</translation>
    </message>
    <message>
        <source>A longitude is needed after the latitude.</source>
        <translation>Une longitude est requise après la latitude.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be below 60.</source>
        <translation>Les minutes et les secondes doivent être inférieures à 60.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a fraction.</source>
        <translation>Seule la dernière valeur parmi les degrés, minutes et secondes peut avoir une partie décimale.</translation>
    </message>
    <message>
        <source>Both halves name the same axis: one needs N or S, the other E or W.</source>
        <translation>Les deux moitiés désignent le même axe : l&apos;une doit avoir N ou S, l&apos;autre E ou W.</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90.</source>
        <translation>La latitude doit être comprise entre -90 et 90.</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 180.</source>
        <translation>La longitude doit être comprise entre -180 et 180.</translation>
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
        <translation>Les heures de la trace deviennent des heures de l&apos;appareil selon le fuseau de cet ordinateur.</translation>
    </message>
    <message>
        <source>Track times become camera times by the zone&apos;s fixed offset: a zone display text or any text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;.</source>
        <translation>Les heures de la trace deviennent des heures de l&apos;appareil selon le décalage fixe du fuseau : le texte affiché d&apos;un fuseau ou tout texte commençant par « (UTC+hh:mm) » ou « (UTC-hh:mm) ».</translation>
    </message>
    <message>
        <source>With --zone: one hour more (daylight saving time).</source>
        <translation>Avec --zone : une heure de plus (heure d&apos;été).</translation>
    </message>
    <message>
        <source>Track times become camera times by a zone&apos;s own rules, summer time included: a tz database name (Europe/Berlin), or auto for the zone of the place each track point was recorded.</source>
        <extracomment>auto is a value the option takes: keep it.</extracomment>
        <translation>Les heures de la trace deviennent des heures de l&apos;appareil selon les règles propres d&apos;un fuseau, heure d&apos;été comprise : un nom de la base tz (Europe/Berlin), ou auto pour le fuseau du lieu où chaque point de trace a été enregistré.</translation>
    </message>
    <message>
        <source>Keep the GPS data of RAW and HEIF files in XMP sidecars.</source>
        <translation>Conserver les données GPS des fichiers RAW et HEIF dans des fichiers annexes XMP.</translation>
    </message>
    <message>
        <source>Write the GPS data into RAW and HEIF files themselves.</source>
        <translation>Écrire les données GPS directement dans les fichiers RAW et HEIF.</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken before it is matched: a camera running 2 min 10 s fast takes -2:10. With CAMERA: (its model, or model and &quot;#serial&quot;) only for that camera&apos;s photos; repeat for each camera.</source>
        <translation>Ajouté à la date de prise de vue de chaque photo avant l&apos;association : un appareil qui avance de 2 min 10 s demande -2:10. Avec CAMERA (son modèle, ou modèle et « #numéro de série »), seulement pour les photos de cet appareil ; à répéter pour chaque appareil.</translation>
    </message>
    <message>
        <source>Sets the correction from a photo of a clock (the GPS unit&apos;s or phone&apos;s screen): TIME is what the clock shows, HH:MM:SS on the photo&apos;s day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that camera&apos;s photos. Given more than once for a camera, the correction changes linearly in time between the clock photos (a drifting clock); before the first and after the last the nearest one&apos;s holds. Excludes --offset for the same camera.</source>
        <translation>Définit la correction d&apos;après une photo d&apos;horloge (l&apos;écran du GPS ou du téléphone) : TIME est l&apos;heure affichée par l&apos;horloge, HH:MM:SS le jour de la photo ou YYYY:MM:DD HH:MM:SS. Avec CAMERA : seulement pour les photos de cet appareil. Donnée plusieurs fois pour un appareil, la correction varie linéairement dans le temps entre les photos d&apos;horloge (horloge qui dérive) ; avant la première et après la dernière, celle de la plus proche s&apos;applique. Exclut --offset pour le même appareil.</translation>
    </message>
    <message>
        <source>Place each photo between the two track points around its date, in proportion to the time, instead of at the earlier one.</source>
        <translation>Placer chaque photo entre les deux points de trace qui entourent sa date, au prorata du temps, au lieu de la placer sur le premier.</translation>
    </message>
    <message>
        <source>Place each photo at the earlier track point.</source>
        <translation>Placer chaque photo sur le point de trace qui la précède.</translation>
    </message>
    <message>
        <source>Skip a photo taken further than this from the nearest track point of its segment; 0 sets no limit.</source>
        <translation>Ignorer une photo prise plus loin que cette valeur du point de trace le plus proche de son segment ; 0 ne fixe aucune limite.</translation>
    </message>
    <message>
        <source>Leave out the points of a phone&apos;s location history (.json) whose stated accuracy is worse than this; 0 keeps them all. By default as in the window&apos;s settings, at first 200.</source>
        <translation>Exclure les points d&apos;un historique des positions de téléphone (.json) dont la précision indiquée est moins bonne que cette valeur ; 0 les garde tous. Par défaut comme dans les réglages de la fenêtre, initialement 200.</translation>
    </message>
    <message>
        <source>Match a photo that records its UTC offset (OffsetTimeOriginal, else OffsetTime, else the zone of its date taken) by that offset instead of the zone setting.</source>
        <translation>Associer une photo qui enregistre son décalage UTC (OffsetTimeOriginal, sinon OffsetTime, sinon le fuseau de sa date de prise de vue) selon ce décalage au lieu du réglage du fuseau horaire.</translation>
    </message>
    <message>
        <source>Match every photo by the zone setting, as by default.</source>
        <translation>Associer chaque photo selon le réglage du fuseau horaire (par défaut).</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp: the matched moment in UTC.</source>
        <translation>Écrire aussi l&apos;horodatage GPS : l&apos;instant associé, en UTC.</translation>
    </message>
    <message>
        <source>Write the position only, as by default.</source>
        <translation>Écrire la position seulement (par défaut).</translation>
    </message>
    <message>
        <source>Also write the nearest place&apos;s city, region, country and country code (offline, from the package libtimezonemap-data). Place names a photo has are kept unless --overwrite says yes.</source>
        <translation>Écrire aussi la ville, la région, le pays et le code pays du lieu le plus proche (hors ligne, d&apos;après le paquet libtimezonemap-data). Les noms de lieux qu&apos;une photo possède déjà sont conservés, sauf si --overwrite vaut yes.</translation>
    </message>
    <message>
        <source>Write no place names, as by default.</source>
        <translation>N&apos;écrire aucun nom de lieu (par défaut).</translation>
    </message>
    <message>
        <source>Also geotag the photos in every subfolder of FOLDER, folder by folder; hidden folders are left out, and a subfolder that cannot be read is named and skipped.</source>
        <translation>Géolocaliser aussi les photos de tous les sous-dossiers de FOLDER, dossier par dossier ; les dossiers masqués sont exclus, et un sous-dossier illisible est signalé et ignoré.</translation>
    </message>
    <message>
        <source>Only the photos directly in FOLDER.</source>
        <translation>Seulement les photos situées directement dans FOLDER.</translation>
    </message>
    <message>
        <source>Also geotag the videos (MP4, MOV, M4V, 3GP and the other QuickTime-based kinds): the position goes into the video&apos;s QuickTime GPS coordinates, or its sidecar with --force-sidecar. Their dates are taken as UTC.</source>
        <translation>Géolocaliser aussi les vidéos (MP4, MOV, M4V, 3GP et les autres types basés sur QuickTime) : la position est écrite dans les coordonnées GPS QuickTime de la vidéo, ou dans son fichier annexe avec --force-sidecar. Leurs dates sont considérées comme UTC.</translation>
    </message>
    <message>
        <source>Leave videos out, as by default.</source>
        <translation>Exclure les vidéos (par défaut).</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as the camera&apos;s local time, for cameras known to store it there rather than UTC.</source>
        <translation>Considérer les dates des vidéos comme l&apos;heure locale de l&apos;appareil, pour les appareils connus pour l&apos;y enregistrer plutôt que l&apos;heure UTC.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as UTC, as by default.</source>
        <translation>Considérer les dates des vidéos comme UTC (par défaut).</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel (GPSTrack, GPSSpeed in km/h): the track&apos;s own course and speed where it logged them, else those between the points around the photo.</source>
        <translation>Écrire aussi la direction et la vitesse de déplacement (GPSTrack, GPSSpeed en km/h) : le cap et la vitesse de la trace là où elle les a enregistrés, sinon ceux calculés entre les points qui entourent la photo.</translation>
    </message>
    <message>
        <source>Write no direction or speed of travel, as by default.</source>
        <translation>N&apos;écrire ni direction ni vitesse de déplacement (par défaut).</translation>
    </message>
    <message>
        <source>Also write the direction of travel as the direction the camera faced (GPSImgDirection).</source>
        <translation>Écrire aussi la direction de déplacement comme direction de visée de l&apos;appareil (GPSImgDirection).</translation>
    </message>
    <message>
        <source>Write no camera direction, as by default.</source>
        <translation>N&apos;écrire aucune direction de l&apos;appareil (par défaut).</translation>
    </message>
    <message>
        <source>Also write the fix&apos;s quality where the track has it: GPSDOP from hdop (else pdop), GPSSatellites from sat, GPSMeasureMode from fix (2d or 3d).</source>
        <translation>Écrire aussi la qualité du fix là où la trace l&apos;indique : GPSDOP d&apos;après hdop (sinon pdop), GPSSatellites d&apos;après sat, GPSMeasureMode d&apos;après fix (2d ou 3d).</translation>
    </message>
    <message>
        <source>Write no fix quality, as by default.</source>
        <translation>N&apos;écrire aucune qualité du fix (par défaut).</translation>
    </message>
    <message>
        <source>Leave out track points with an HDOP above N before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Exclure avant l&apos;association les points de trace dont le HDOP dépasse N ; les points qui n&apos;en indiquent pas sont conservés. 0 ne fixe aucune limite.</translation>
    </message>
    <message>
        <source>Leave out track points seen by fewer than N satellites before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Exclure avant l&apos;association les points de trace vus par moins de N satellites ; les points qui n&apos;en indiquent pas sont conservés. 0 ne fixe aucune limite.</translation>
    </message>
    <message>
        <source>Use the photos in FOLDER that have GPS data of their own as track points too, at their GPS time stamp (else their date taken). Their own GPS data is kept unless --overwrite says yes.</source>
        <translation>Utiliser aussi comme points de trace les photos de FOLDER qui ont leurs propres données GPS, à leur horodatage GPS (sinon à leur date de prise de vue). Leurs propres données GPS sont conservées, sauf si --overwrite vaut yes.</translation>
    </message>
    <message>
        <source>Use no photos as track points, as by default.</source>
        <translation>N&apos;utiliser aucune photo comme point de trace (par défaut).</translation>
    </message>
    <message>
        <source>Like --photos-as-track, with the photos of DIR instead.</source>
        <translation>Comme --photos-as-track, mais avec les photos de DIR.</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Écraser les données GPS existantes : ask, yes ou no. Par défaut : ask si l&apos;entrée standard est un terminal, sinon no.</translation>
    </message>
    <message>
        <source>Change write-protected files: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Modifier les fichiers protégés en écriture : ask, yes ou no. Par défaut : ask si l&apos;entrée standard est un terminal, sinon no.</translation>
    </message>
    <message>
        <source>Read and decide everything, write nothing, and report what would be written.</source>
        <translation>Tout lire et tout décider, ne rien écrire, et indiquer ce qui serait écrit.</translation>
    </message>
    <message>
        <source>Also save the photos placed on the track (written, or with --dry-run those that would be) as GPX waypoints: file name, time in UTC and position.</source>
        <translation>Enregistrer aussi les photos placées sur la trace (celles écrites ou, avec --dry-run, celles qui le seraient) comme points de passage GPX : nom de fichier, heure en UTC et position.</translation>
    </message>
    <message>
        <source>ExifTool processes that read and write photos side by side; more than 4 are taken as 4. Default: one per processor core, at most 4. Questions, progress and lines come in file order whatever the number.</source>
        <translation>Processus ExifTool qui lisent et écrivent des photos en parallèle ; au-delà de 4, 4 sont utilisés. Par défaut : un par cœur de processeur, 4 au plus. Les questions, la progression et les lignes suivent l&apos;ordre des fichiers quel que soit ce nombre.</translation>
    </message>
    <message>
        <source>When another run is writing to FOLDER, wait until it has finished rather than end with status 6.</source>
        <translation>Quand un autre traitement écrit dans FOLDER, attendre qu&apos;il soit terminé au lieu de s&apos;arrêter avec le code 6.</translation>
    </message>
    <message>
        <source>Remove the position and the GPS time stamp from the photos (from the sidecar where a write would go there) instead of geotagging them; takes no TRACK. Write-protected files are asked about as for writes; photos without GPS data are skipped (no-gps).</source>
        <translation>Supprimer la position et l&apos;horodatage GPS des photos (du fichier annexe là où une écriture irait) au lieu de les géolocaliser ; ne prend aucun TRACK. Les fichiers protégés en écriture font l&apos;objet d&apos;une question comme pour l&apos;écriture ; les photos sans données GPS sont ignorées (no-gps).</translation>
    </message>
    <message>
        <source>Print nothing but errors and questions.</source>
        <translation>N&apos;afficher que les erreurs et les questions.</translation>
    </message>
    <message>
        <source>Instead of geotagging: set the photos of a writing run back to what they were before it, and remove the sidecars it made. RUN is a number or name from --list-runs, or a journal file; the last run when none is given. Photos changed since the run are left alone.</source>
        <translation>Au lieu de géolocaliser : rétablir les photos d&apos;un traitement avec écriture dans l&apos;état où elles étaient avant, et supprimer les fichiers annexes qu&apos;il a créés. RUN est un numéro ou un nom issu de --list-runs, ou un fichier journal ; le dernier traitement si rien n&apos;est indiqué. Les photos modifiées depuis le traitement sont laissées telles quelles.</translation>
    </message>
    <message>
        <source>Instead of geotagging: list the writing runs that can be undone, the newest first: number, name, start, photos, whether undone, folder.</source>
        <translation>Au lieu de géolocaliser : lister les traitements avec écriture qui peuvent être annulés, du plus récent au plus ancien : numéro, nom, début, photos, annulé ou non, dossier.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the program&apos;s and ExifTool&apos;s versions.</source>
        <translation>Afficher les versions du programme et d&apos;ExifTool.</translation>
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
        <translation>Géolocalise les photos de FOLDER à partir de la trace GPS de TRACK, avec
les réglages de la fenêtre de Wayfixer. Des photos peuvent être nommées au
lieu d&apos;un dossier, ou en plus : elles sont traitées dans l&apos;ordre indiqué,
les photos de chaque FOLDER par ordre de nom ; un fichier d&apos;un format que
l&apos;analyse du dossier ne retient pas est signalé et exclu. Avec
--remove-gps, supprime plutôt les données GPS des photos. Plusieurs
fichiers TRACK forment une seule trace, les segments de chaque fichier
restant séparés. Une trace dans un autre format (FIT, TCX, KML, NMEA, IGC,
GeoJSON et d&apos;autres, reconnus à l&apos;extension) est convertie par gpsbabel.

Affiche une ligne par photo, aux champs séparés par des tabulations : son
chemin, le résultat (written, would-write, failed, skipped, kept, held,
not-reached, removed ou would-remove), pour les trois premiers et les deux
derniers la latitude, la longitude, l&apos;altitude (vide pour une suppression)
et la cible (photo ou le chemin du fichier annexe), pour skipped la raison
(no-date, outside-track, gap, missing, bad-name, link ou no-gps) ; enfin
le texte final. Code de sortie : 0 après un traitement, 1 si la trace n&apos;a
aucun point, si un fichier TRACK ne peut pas être lu ou si aucune photo
prise en charge n&apos;est trouvée, 2 en cas d&apos;utilisation incorrecte, 3 si
ExifTool ne peut pas être lancé ou cesse de répondre, 4 si le fichier de
--export-gpx ne peut pas être écrit, 5 si le traitement est allé à son
terme mais qu&apos;une photo a échoué ou qu&apos;un fichier nommé a été exclu (les
photos ignorées ne comptent pas), 6 si un autre traitement écrit dans un
FOLDER ou dans le dossier d&apos;une PHOTO (voir --wait).</translation>
    </message>
    <message>
        <source>The GPS track files, one or more.</source>
        <translation>Les fichiers de trace GPS, un ou plusieurs.</translation>
    </message>
    <message>
        <source>The folders of photos, or photos by name, in the order to work on them; a named photo must be of a supported format.</source>
        <translation>Les dossiers de photos, ou des photos nommées, dans l&apos;ordre où les traiter ; une photo nommée doit être d&apos;un format pris en charge.</translation>
    </message>
    <message>
        <source>--undo and --list-runs exclude each other.</source>
        <translation>--undo et --list-runs s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--undo takes one run at most.</source>
        <translation>--undo prend un traitement au plus.</translation>
    </message>
    <message>
        <source>--list-runs takes no track or folder.</source>
        <translation>--list-runs ne prend ni trace ni dossier.</translation>
    </message>
    <message>
        <source>--local-time, --zone and --tz exclude each other.</source>
        <translation>--local-time, --zone et --tz s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--dst needs --zone.</source>
        <translation>--dst nécessite --zone.</translation>
    </message>
    <message>
        <source>--zone takes a zone display text or a text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;, not &quot;%1&quot;.</source>
        <translation>--zone attend le texte affiché d&apos;un fuseau ou un texte commençant par « (UTC+hh:mm) » ou « (UTC-hh:mm) », pas « %1 ».</translation>
    </message>
    <message>
        <source>--tz takes a tz database name such as Europe/Berlin, or auto, not &quot;%1&quot;.</source>
        <translation>--tz attend un nom de la base tz comme Europe/Berlin, ou auto, pas « %1 ».</translation>
    </message>
    <message>
        <source>--force-sidecar and --no-force-sidecar exclude each other.</source>
        <translation>--force-sidecar et --no-force-sidecar s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--offset takes [+|-][[H:]M:]S, such as -2:10, not &quot;%1&quot;.</source>
        <translation>--offset attend [+|-][[H:]M:]S, par exemple -2:10, pas « %1 ».</translation>
    </message>
    <message>
        <source>--offset without a camera is given more than once.</source>
        <translation>--offset sans appareil est indiqué plusieurs fois.</translation>
    </message>
    <message>
        <source>--offset names the camera &quot;%1&quot; more than once.</source>
        <translation>--offset nomme l&apos;appareil « %1 » plusieurs fois.</translation>
    </message>
    <message>
        <source>--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not &quot;%1&quot;.</source>
        <translation>--sync attend PHOTO=TIME, par exemple IMG_0001.JPG=10:02:15, pas « %1 ».</translation>
    </message>
    <message>
        <source>--offset and --sync exclude each other.</source>
        <translation>--offset et --sync s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--interpolate and --no-interpolate exclude each other.</source>
        <translation>--interpolate et --no-interpolate s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--max-gap takes a whole number of seconds, not &quot;%1&quot;.</source>
        <translation>--max-gap attend un nombre entier de secondes, pas « %1 ».</translation>
    </message>
    <message>
        <source>--max-accuracy takes a whole number of metres, not &quot;%1&quot;.</source>
        <translation>--max-accuracy attend un nombre entier de mètres, pas « %1 ».</translation>
    </message>
    <message>
        <source>--max-hdop takes a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--max-hdop attend un nombre de 0 à %1, pas « %2 ».</translation>
    </message>
    <message>
        <source>--min-sats takes a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--min-sats attend un nombre entier de 0 à %1, pas « %2 ».</translation>
    </message>
    <message>
        <source>--track-photos takes a folder.</source>
        <translation>--track-photos attend un dossier.</translation>
    </message>
    <message>
        <source>--track-photos and --no-photos-as-track exclude each other.</source>
        <translation>--track-photos et --no-photos-as-track s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1, not &quot;%1&quot;.</source>
        <translation>--jobs attend un nombre entier à partir de 1, pas « %1 ».</translation>
    </message>
    <message>
        <source>--photo-offset and --no-photo-offset exclude each other.</source>
        <translation>--photo-offset et --no-photo-offset s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--gps-time and --no-gps-time exclude each other.</source>
        <translation>--gps-time et --no-gps-time s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--places and --no-places exclude each other.</source>
        <translation>--places et --no-places s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 et --%2 s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--%1 takes ask, yes or no, not &quot;%2&quot;.</source>
        <extracomment>%1 is an option&apos;s name; ask, yes and no are the values it takes.</extracomment>
        <translation>--%1 attend ask, yes ou no, pas « %2 ».</translation>
    </message>
    <message>
        <source>--remove-gps needs a folder or photos.</source>
        <translation>--remove-gps nécessite un dossier ou des photos.</translation>
    </message>
    <message>
        <source>--remove-gps and --export-gpx exclude each other.</source>
        <translation>--remove-gps et --export-gpx s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>A track and a folder are needed.</source>
        <translation>Une trace et un dossier sont nécessaires.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the usage: the program&apos;s name, its options and arguments, on four lines.</extracomment>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[y]es, [n]o, [N]o to all, [Y]es to all: </source>
        <extracomment>The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every language: show those letters.</extracomment>
        <translation>[y] oui, [n] non, [N] non pour tout, [Y] oui pour tout : </translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the warning.</extracomment>
        <translation>%1 : avertissement : %2</translation>
    </message>
    <message>
        <source>%1: interrupted.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 : interrompu.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot;.</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the arguments.</extracomment>
        <translation>%1 : %2
Essayez « %1 --help ».</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot;.</source>
        <translation>%1 : impossible de lire « %2 ».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no folder.</source>
        <translation>%1 : « %2 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1: --track-photos: &quot;%2&quot; is no folder.</source>
        <translation>%1 : --track-photos : « %2 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1: %2 Use --wait to wait for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 says which run holds the folder.</extracomment>
        <translation>%1 : %2 Utilisez --wait pour attendre sa fin.</translation>
    </message>
    <message>
        <source>%1: %2 Waiting for it to finish.</source>
        <translation>%1 : %2 Attente de sa fin.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Géolocalise des photos à partir d&apos;une trace GPS.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>Fichiers de trace GPS à ouvrir au démarrage.</translation>
    </message>
</context>
</TS>
