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
        <source>OK</source>
        <translation>OK</translation>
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
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open GPS file...</source>
        <translation>Ouvrir un fichier GPS...</translation>
    </message>
    <message>
        <source>Select image folder...</source>
        <translation>Choisir le dossier photos...</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Choisir le dossier photos</translation>
    </message>
    <message>
        <source>Export matched photos...</source>
        <translation>Exporter les photos associées...</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Enregistrer les photos placées sur la trace comme points de passage GPX</translation>
    </message>
    <message>
        <source>Undo last run...</source>
        <translation>Annuler le dernier traitement...</translation>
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
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Time zone settings...</source>
        <translation>Réglages du fuseau horaire...</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Réglages du fuseau horaire</translation>
    </message>
    <message>
        <source>Geotag RAW files...</source>
        <translation>Géolocaliser les fichiers RAW...</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Géolocaliser les fichiers RAW</translation>
    </message>
    <message>
        <source>Matching options...</source>
        <translation>Options de correspondance...</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Options de correspondance</translation>
    </message>
    <message>
        <source>Videos&apos; dates are local time</source>
        <translation>Les dates des vidéos sont en heure locale</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Pour les appareils qui enregistrent l&apos;heure locale dans les vidéos plutôt que l&apos;heure UTC</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Aperçu...</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Ce que « Démarrer » fera de chaque photo</translation>
    </message>
    <message>
        <source>Map...</source>
        <translation>Carte...</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <source>GPS file...</source>
        <translation>Fichier GPS...</translation>
    </message>
    <message>
        <source>Image folder...</source>
        <translation>Dossier photos...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Include videos</source>
        <translation>Inclure les vidéos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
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
        <source>Fit track and photos</source>
        <translation>Ajuster à la trace et aux photos</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Faites glisser des photos de l&apos;aperçu sur la carte pour les placer.</translation>
    </message>
    <message>
        <source>Use the track&apos;s position again</source>
        <translation>Reprendre la position de la trace</translation>
    </message>
    <message>
        <source>Place selected photos here</source>
        <translation>Placer ici les photos sélectionnées</translation>
    </message>
    <message>
        <source>Taken here</source>
        <translation>Prise ici</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Sélectionnez une photo et choisissez un point de la trace</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Options de correspondance</translation>
    </message>
    <message>
        <source>Camera clock correction (h:mm:ss):</source>
        <translation>Correction de l&apos;horloge de l&apos;appareil (h:mm:ss) :</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Ajoutée à la date de prise de vue de chaque photo : un appareil qui avance de 2 min 10 s demande -0:02:10.</translation>
    </message>
    <message>
        <source>Set from a photo...</source>
        <translation>D&apos;après une photo...</translation>
    </message>
    <message>
        <source>Interpolate between track points</source>
        <translation>Interpoler entre les points de trace</translation>
    </message>
    <message>
        <source>Skip photos further from the track than</source>
        <translation>Ignorer si l&apos;écart à la trace dépasse</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own UTC offset where it has one</source>
        <translation>Utiliser le décalage UTC propre à la photo s&apos;il existe</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp (UTC)</source>
        <translation>Écrire aussi l&apos;horodatage GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s name (city, region, country)</source>
        <translation>Écrire aussi le nom du lieu (ville, région, pays)</translation>
    </message>
    <message>
        <source>Leave out history points less accurate than</source>
        <translation>Exclure les points d&apos;historique moins précis que</translation>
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
        <source>Corrections by camera (empty: the one above):</source>
        <translation>Corrections par appareil (vide : celle du haut) :</translation>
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
        <source>Drifting clock: each photo of a clock adds a correction</source>
        <translation>Horloge qui dérive : chaque photo d&apos;horloge ajoute une correction</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Entre deux photos d&apos;horloge, la correction varie linéairement dans le temps ; avant la première et après la dernière, la plus proche s&apos;applique.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel</source>
        <translation>Écrire aussi la direction et la vitesse de déplacement</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera faced</source>
        <translation>L&apos;écrire aussi comme direction de visée de l&apos;appareil</translation>
    </message>
    <message>
        <source>Also write the fix quality (DOP, satellites, 2D/3D)</source>
        <translation>Écrire aussi la qualité du fix (DOP, satellites, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with HDOP above</source>
        <translation>Exclure les points de trace dont le HDOP dépasse</translation>
    </message>
    <message>
        <source>Leave out track points with fewer satellites than</source>
        <translation>Exclure les points ayant moins de satellites que</translation>
    </message>
    <message>
        <source>Use photos that have GPS data as track points</source>
        <translation>Utiliser les photos ayant des données GPS comme points de trace</translation>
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
        <source>%1 (+%2 more)</source>
        <translation>%1 (+%2 autres)</translation>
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
        <source>gpsbabel did not finish reading the track file within %1 seconds.</source>
        <translation>gpsbabel n&apos;a pas terminé la lecture du fichier de trace en %1 secondes.</translation>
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
        <source>No supported images here; %1 in %2 subfolders: %3</source>
        <translation>Aucune image prise en charge ici ; %1 dans %2 sous-dossiers : %3</translation>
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
        <source>%1 in %2 folders</source>
        <translation>%1 dans %2 dossiers</translation>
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
        <source>Saved %1 waypoints in &quot;%2&quot;.</source>
        <translation>%1 points de passage enregistrés dans « %2 ».</translation>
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
        <source>Removed %1 temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>%1 fichiers temporaires d&apos;ExifTool laissés par des traitements précédents ont été supprimés.</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>Non écrites (%1) : %2</translation>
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
        <source>Finished (skipped %1 files).</source>
        <translation>Terminé (%1 fichiers ignorés).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation>Arrêté après %1 fichiers sur %2.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped 1 file).</source>
        <translation>Arrêté après %1 fichiers sur %2 (1 fichier ignoré).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped %3 files).</source>
        <translation>Arrêté après %1 fichiers sur %2 (%3 fichiers ignorés).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <source>points with fewer than %1 satellites left out</source>
        <translation>points ayant moins de %1 satellites exclus</translation>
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
        <source>Undone: %1 files set back, %2 sidecars the run made removed.</source>
        <translation>Annulé : %1 fichiers rétablis, %2 fichiers annexes créés par le traitement supprimés.</translation>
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
        <source>%1  %2  %3 photos</source>
        <translation>%1  %2  %3 photos</translation>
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
        <source>%1 to write</source>
        <translation>%1 à écrire</translation>
    </message>
    <message>
        <source>%1 with GPS data (will ask)</source>
        <translation>%1 avec données GPS (à confirmer)</translation>
    </message>
    <message>
        <source>%1 write-protected (will ask)</source>
        <translation>%1 protégées en écriture (à confirmer)</translation>
    </message>
    <message>
        <source>%1 outside the track</source>
        <translation>%1 hors de la trace</translation>
    </message>
    <message>
        <source>%1 beyond the gap limit</source>
        <translation>%1 au-delà de l&apos;écart maximal</translation>
    </message>
    <message>
        <source>%1 without a date</source>
        <translation>%1 sans date</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 manquantes</translation>
    </message>
    <message>
        <source>%1 with unusable names</source>
        <translation>%1 aux noms inutilisables</translation>
    </message>
    <message>
        <source>%1 symbolic links</source>
        <translation>%1 liens symboliques</translation>
    </message>
    <message>
        <source>%1 that cannot be written</source>
        <translation>%1 impossibles à écrire</translation>
    </message>
    <message>
        <source>%1 not read</source>
        <translation>%1 non lues</translation>
    </message>
    <message>
        <source>%1 still to read</source>
        <translation>%1 encore à lire</translation>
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
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start with selected photos only</source>
        <translation>Démarrer avec les photos sélectionnées seulement</translation>
    </message>
    <message>
        <source>Place at position...</source>
        <translation>Placer à une position...</translation>
    </message>
    <message>
        <source>Remove GPS data...</source>
        <translation>Supprimer les données GPS...</translation>
    </message>
    <message>
        <source>Clear placements</source>
        <translation>Effacer les placements</translation>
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
        <source>Position for the %1 photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Position des %1 photos, par exemple 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos; :</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Supprimer les données GPS (position et horodatage GPS) de 1 photo ? Une photo dont les données se trouvent dans un fichier annexe les y perd.</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of %1 photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>Supprimer les données GPS (position et horodatage GPS) de %1 photos ? Les photos dont les données se trouvent dans un fichier annexe les y perdent.</translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Géolocaliser les fichiers RAW</translation>
    </message>
    <message>
        <source>Save GPS data in XMP sidecar files only</source>
        <translation>Enregistrer les données GPS uniquement dans des fichiers annexes XMP</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Si des fichiers annexes existent déjà, ils seront utilisés quel que soit ce réglage. Sinon, les métadonnées seront incorporées directement dans les fichiers RAW.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Réglages du fuseau horaire</translation>
    </message>
    <message>
        <source>Use local time</source>
        <translation>Utiliser l&apos;heure locale</translation>
    </message>
    <message>
        <source>Use local time (%1)</source>
        <translation>Utiliser l&apos;heure locale (%1)</translation>
    </message>
    <message>
        <source>Set time zone</source>
        <translation>Définir le fuseau horaire</translation>
    </message>
    <message>
        <source>Daylight savings time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Zone by name, with its own summer time</source>
        <translation>Fuseau par nom, avec sa propre heure d&apos;été</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Toute partie du nom : Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Where each photo was taken</source>
        <translation>Fuseau du lieu de chaque prise de vue</translation>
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
