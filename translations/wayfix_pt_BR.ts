<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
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
        <translation>Com o nosso software Kestra, você pode ver e ajustar as posições GPS em um mapa. Ele também permite corrigir a data e a hora das suas fotos. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>Abrir arquivo GPS</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>Arquivo GPS Exchange (*.gpx)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open GPS file...</source>
        <translation>Abrir arquivo GPS...</translation>
    </message>
    <message>
        <source>Select image folder...</source>
        <translation>Selecionar pasta de imagens...</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Selecionar pasta de imagens</translation>
    </message>
    <message>
        <source>Export matched photos...</source>
        <translation>Exportar fotos associadas...</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Salvar as fotos posicionadas no trajeto como waypoints GPX</translation>
    </message>
    <message>
        <source>Undo last run...</source>
        <translation>Desfazer última execução...</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>Restaurar as fotos de uma execução ao estado anterior a ela</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Time zone settings...</source>
        <translation>Configurações de fuso horário...</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Configurações de fuso horário</translation>
    </message>
    <message>
        <source>Geotag RAW files...</source>
        <translation>Georreferenciar arquivos RAW...</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Georreferenciar arquivos RAW</translation>
    </message>
    <message>
        <source>Matching options...</source>
        <translation>Opções de associação...</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Opções de associação</translation>
    </message>
    <message>
        <source>Videos&apos; dates are local time</source>
        <translation>Datas dos vídeos em hora local</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Para câmeras que gravam a hora local nos vídeos em vez de UTC</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Pré-visualização...</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>O que Iniciar fará com cada foto</translation>
    </message>
    <message>
        <source>Map...</source>
        <translation>Mapa...</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Site da Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Siga-nos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>GPS file...</source>
        <translation>Arquivo GPS...</translation>
    </message>
    <message>
        <source>Image folder...</source>
        <translation>Pasta de imagens...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subpastas</translation>
    </message>
    <message>
        <source>Include videos</source>
        <translation>Incluir vídeos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora inicial:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Hora final:</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Pontos do trajeto:</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>Abrir arquivo de trajeto GPS</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Selecione a pasta de imagens</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>Arquivos de imagem:</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Selecione a pasta que contém as fotos</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Desfazer última execução</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Execução a desfazer:</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Exportar fotos associadas</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Perguntará</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Mantida como está</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>Já tem GPS</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Blocos do mapa indisponíveis: sem conexão</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Fit track and photos</source>
        <translation>Ajustar ao trajeto e às fotos</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Arraste fotos da pré-visualização para o mapa para posicioná-las.</translation>
    </message>
    <message>
        <source>Use the track&apos;s position again</source>
        <translation>Usar de novo a posição do trajeto</translation>
    </message>
    <message>
        <source>Place selected photos here</source>
        <translation>Posicionar aqui as fotos selecionadas</translation>
    </message>
    <message>
        <source>Taken here</source>
        <translation>Tirada aqui</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Selecione uma foto e escolha um ponto no trajeto</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Opções de associação</translation>
    </message>
    <message>
        <source>Camera clock correction (h:mm:ss):</source>
        <translation>Correção do relógio da câmera (h:mm:ss):</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Somada à data de captura de cada foto: uma câmera adiantada 2 min 10 s precisa de -0:02:10.</translation>
    </message>
    <message>
        <source>Set from a photo...</source>
        <translation>Definir por uma foto...</translation>
    </message>
    <message>
        <source>Interpolate between track points</source>
        <translation>Interpolar entre pontos do trajeto</translation>
    </message>
    <message>
        <source>Skip photos further from the track than</source>
        <translation>Ignorar fotos mais distantes do trajeto que</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own UTC offset where it has one</source>
        <translation>Usar o deslocamento UTC da própria foto, quando houver</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp (UTC)</source>
        <translation>Gravar também a hora GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s name (city, region, country)</source>
        <translation>Gravar também o nome do lugar (cidade, região, país)</translation>
    </message>
    <message>
        <source>Leave out history points less accurate than</source>
        <translation>Descartar pontos do histórico com precisão pior que</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Para históricos de localização do celular (arquivos .json): pontos com precisão declarada pior não são usados.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Corrections by camera (empty: the one above):</source>
        <translation>Correções por câmera (vazio: a de cima):</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Drifting clock: each photo of a clock adds a correction</source>
        <translation>Relógio com desvio: cada foto de um relógio acrescenta uma correção</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Entre duas fotos de um relógio, a correção varia linearmente com o tempo; antes da primeira e depois da última, vale a mais próxima.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel</source>
        <translation>Gravar também a direção e a velocidade do deslocamento</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera faced</source>
        <translation>Gravar também como a direção para onde a câmera apontava</translation>
    </message>
    <message>
        <source>Also write the fix quality (DOP, satellites, 2D/3D)</source>
        <translation>Gravar também a qualidade da fixação (DOP, satélites, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with HDOP above</source>
        <translation>Descartar pontos do trajeto com HDOP acima de</translation>
    </message>
    <message>
        <source>Leave out track points with fewer satellites than</source>
        <translation>Descartar pontos do trajeto com menos satélites que</translation>
    </message>
    <message>
        <source>Use photos that have GPS data as track points</source>
        <translation>Usar fotos com dados GPS como pontos do trajeto</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>com desvio, %n foto de relógio</numerusform>
            <numerusform>com desvio, %n fotos de relógio</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Todas as outras câmeras: %1 (substitui a de cima)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Foto de um relógio</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>Hora mostrada pelo relógio (HH:MM:SS ou AAAA:MM:DD HH:MM:SS):</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Não foi possível ler o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>O arquivo %1 não é um arquivo de trajeto: não contém nenhum documento GPX (pode ser, por exemplo, um arquivo de texto ou uma imagem).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>O arquivo %1 não contém nenhum ponto de trajeto.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>Os pontos de trajeto do arquivo %1 não têm horário, então nenhuma foto pode ser associada a eles.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>O arquivo %1 contém apenas waypoints e nenhum trajeto, então não pode posicionar fotos.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>O arquivo %1 contém apenas waypoints ou rotas e nenhum trajeto. Os pontos das rotas não têm horário, então ele não pode posicionar fotos.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>O arquivo %1 não contém trajeto, apenas rotas cujos pontos têm horário; elas não são usadas como trajeto.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>O arquivo %1 não contém trajeto, apenas rotas cujos pontos têm horário. Usar os pontos das rotas como trajeto?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>O trajeto carregado antes, %1, continua carregado.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>O arquivo está danificado (primeiro erro na linha %1), então alguns pontos do trajeto podem estar faltando. Pontos de trajeto lidos: %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>O arquivo %1 está danificado (primeiro erro na linha %2), então alguns pontos do trajeto podem estar faltando. Pontos de trajeto lidos dele: %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>O arquivo está danificado (primeiro erro na linha %1, byte %2), então os pontos de trajeto após esse erro estão faltando. Pontos de trajeto lidos: %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>O arquivo %1 está danificado (primeiro erro na linha %2, byte %3), então os pontos de trajeto após esse erro estão faltando. Pontos de trajeto lidos dele: %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Este arquivo JSON não é um histórico de localização do celular. Esperado: o Records.json do Google (uma lista &quot;locations&quot;), um mês do Semantic Location History (&quot;timelineObjects&quot;) ou o Timeline.json do celular (&quot;semanticSegments&quot; ou &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Este arquivo não é um JSON válido (primeiro erro na linha %1, byte %2). Esperado um histórico de localização do celular: o Records.json do Google (uma lista &quot;locations&quot;), um mês do Semantic Location History (&quot;timelineObjects&quot;) ou o Timeline.json do celular (&quot;semanticSegments&quot; ou &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>Não foi possível ler estes arquivos, então o trajeto foi formado pelos demais:
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Outra execução do Wayfixer (processo %2) está georreferenciando as fotos em &quot;%1&quot;. Duas execuções ao mesmo tempo podem sobrescrever as posições uma da outra.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Outra execução do Wayfixer está georreferenciando as fotos em &quot;%1&quot;. Duas execuções ao mesmo tempo podem sobrescrever as posições uma da outra.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Inicie novamente quando ela terminar.</translation>
    </message>
    <message>
        <source>%1 (+%2 more)</source>
        <translation>%1 (+%2 outros)</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>Para ler arquivos %1 é preciso o programa gpsbabel, que não foi encontrado.

Instale o pacote &quot;gpsbabel&quot; e abra o arquivo novamente. Arquivos GPX são lidos sem ele.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>O gpsbabel não conseguiu ler o arquivo de trajeto:
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>ele não informou o motivo (código de saída %1)</translation>
    </message>
    <message>
        <source>gpsbabel did not finish reading the track file within %1 seconds.</source>
        <translation>O gpsbabel não terminou de ler o arquivo de trajeto em %1 segundos.</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Todos os arquivos de trajeto (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>A pasta não contém nenhum arquivo de imagem compatível!</translation>
    </message>
    <message>
        <source>No supported images here; %1 in %2 subfolders: %3</source>
        <translation>Nenhuma imagem compatível aqui; %1 em %2 subpastas: %3</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>Nenhuma imagem compatível aqui; %1 em 1 subpasta: %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>marque Incluir subpastas.</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>use --recursive.</translation>
    </message>
    <message>
        <source>%1 in %2 folders</source>
        <translation>%1 em %2 pastas</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>Não é possível ler a subpasta &quot;%1&quot;: as fotos dela são ignoradas.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>Não foi possível abrir o navegador</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1 waypoint salvo em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Saved %1 waypoints in &quot;%2&quot;.</source>
        <translation>%1 waypoints salvos em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>A página de ajuda %1 não foi encontrada: ela deve estar junto ao programa ou na pasta de dados instalada dele.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>O arquivo %s está protegido contra gravação. Tem certeza de que deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>Sobrescrever os dados GPS existentes em %s?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>A foto tem %1; o trajeto a coloca em %2, a %3 de distância.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>A foto tem %1; você a posicionou em %2, a %3 de distância.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>Sobrescrever os nomes de lugares em %s?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>Não foi possível iniciar o ExifTool, então nenhuma foto pode ser lida nem georreferenciada.

Instale o programa &quot;exiftool&quot; (pacote Debian libimage-exiftool-perl) e inicie o Wayfixer novamente.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>O ExifTool parou de responder: três fotos seguidas ficaram sem resposta, mesmo de um ExifTool recém-iniciado, então a execução foi encerrada. Fotos não alcançadas: %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifTool não encontrado</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>O ExifTool deixou o arquivo inalterado: não é possível armazenar dados GPS neste formato</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Gravar (posicionada manualmente)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Remover dados GPS</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>Remover dados GPS de %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>não é um arquivo comum, então não é uma foto</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>formato de foto não compatível, por isso ignorado (compatíveis: %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>O ExifTool não conseguiu gravar o arquivo</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>algo que não é um arquivo (uma pasta ou um link, por exemplo) tem o nome do sidecar XMP da foto</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>o arquivo é um link simbólico, que não é seguido na gravação: ele pode levar para fora da pasta</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>algo já tem o nome do arquivo temporário do ExifTool &quot;%1&quot;, então o arquivo não foi gravado</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>removido &quot;%1&quot;, um arquivo temporário deixado por uma execução anterior</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>O ExifTool não respondeu a tempo</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>O ExifTool foi encerrado antes de responder (foi finalizado ou travou)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>não foi possível colocar a cópia gravada no lugar do arquivo</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>não foi possível gravar o registro para desfazer (%1), então o arquivo não foi alterado</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>o ExifTool não forneceu os valores das tags a preservar</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>o registro não indica uma tag simples (&quot;%1&quot;), então nada foi gravado</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>o nome do arquivo não é UTF-8 válido, então não pode ser passado ao ExifTool</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>o nome do arquivo contém uma quebra de linha junto com &quot;$&quot; ou &quot;@&quot;, então não pode ser passado ao ExifTool</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Removido um arquivo temporário do ExifTool deixado por uma execução anterior.</translation>
    </message>
    <message>
        <source>Removed %1 temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>Removidos %1 arquivos temporários do ExifTool deixados por execuções anteriores.</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>%1 não gravadas: %2</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>A hora mostrada deve estar no formato HH:MM:SS ou AAAA:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>&quot;%1&quot; não tem uma data de captura legível.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>A hora mostrada está a mais de 9999 horas da data de captura de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Iniciar georreferenciamento automático</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Concluído (1 arquivo ignorado).</translation>
    </message>
    <message>
        <source>Finished (skipped %1 files).</source>
        <translation>Concluído (%1 arquivos ignorados).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation>Interrompido após %1 de %2 arquivos.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped 1 file).</source>
        <translation>Interrompido após %1 de %2 arquivos (1 arquivo ignorado).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped %3 files).</source>
        <translation>Interrompido após %1 de %2 arquivos (%3 arquivos ignorados).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>Posicionada em um ponto do trajeto a %1 de diferença; o ponto mais próximo está a %2.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>Tirada em uma pausa entre dois segmentos do trajeto, a %1 do ponto mais próximo.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>A foto registra UTC%1, mas a configuração de fuso horário atribui UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>O trajeto (%1 a %2) e as fotos (%3 a %4) não se sobrepõem no tempo: verifique o fuso horário e o relógio da câmera.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Hora local (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fuso horário %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Fuso horário %1, com regras próprias</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Fuso horário do local onde cada foto foi tirada</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Fuso horário %1, horário de verão (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>correção do relógio %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>correção do relógio a partir de %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>correções de relógio próprias para %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>correção do relógio variando entre fotos de relógio</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolado</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>limite de intervalo %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>deslocamentos UTC das próprias fotos</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>hora GPS gravada</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>nomes de lugares gravados</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>direção e velocidade gravadas</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>direção da câmera gravada</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>qualidade da fixação gravada</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>pontos com HDOP acima de %1 descartados</translation>
    </message>
    <message>
        <source>points with fewer than %1 satellites left out</source>
        <translation>pontos com menos de %1 satélites descartados</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>fotos com dados GPS como pontos do trajeto</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>Não foi possível ler a tabela de lugares %1 (%2). Instale o pacote &quot;libtimezonemap-data&quot; para encontrar lugares e fusos pela posição.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>não contém lugares</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Para que &quot;%1&quot; seja posicionada aqui, onde o trajeto passa em %3, o relógio da câmera precisa de uma correção de %2.

Usar %2 como correção do relógio?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Para que &quot;%1&quot; seja posicionada aqui, onde o trajeto passa em %3, o relógio da câmera precisa de uma correção de %2.

Usar %2 como correção do relógio para %4?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>&quot;%1&quot; não tem uma data de captura legível, então nenhuma correção do relógio pode posicioná-la.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>O trajeto passa aqui a mais de 9999 horas da data de captura de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>&quot;%1&quot; ainda não foi lida. Tente novamente quando a pré-visualização a tiver lido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>&quot;%1&quot; não é um registro de execução do Wayfixer (ou é de uma versão mais nova), então nada foi desfeito.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Esta execução já foi desfeita, então nada foi feito.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Não há nenhuma execução a desfazer.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>Não existe a execução &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Undone: %1 files set back, %2 sidecars the run made removed.</source>
        <translation>Desfeito: %1 arquivos restaurados, %2 sidecars criados pela execução removidos.</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>O registro termina em uma linha danificada (a execução foi interrompida); as gravações anteriores a ela foram desfeitas.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: alterado desde a execução, mantido como está</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1: não existe mais, ignorado</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1: não foi possível restaurar: %2</translation>
    </message>
    <message>
        <source>%1  %2  %3 photos</source>
        <translation>%1  %2  %3 fotos</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(desfeita)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>Restaurar as fotos desta execução ao estado anterior a ela?

%1

As fotos alteradas desde a execução são mantidas como estão.</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>Gravar na foto</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>Gravar em %1</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>Perguntará: tem nomes de lugares</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>Perguntará: tem dados GPS</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>Perguntará: protegida contra gravação</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>Não é possível gravar: o nome do sidecar já está em uso</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Não lida: o ExifTool não respondeu</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Ainda não lida</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Ignorar: sem data de captura</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Ignorar: além do limite de intervalo</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Ignorar: o arquivo não existe</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Ignorar: o nome não pode ser passado ao ExifTool</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Ignorar: link simbólico, não seguido</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Ignorar: sem dados GPS</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Ignorar: fora do trajeto</translation>
    </message>
    <message>
        <source>%1 to write</source>
        <translation>%1 a gravar</translation>
    </message>
    <message>
        <source>%1 with GPS data (will ask)</source>
        <translation>%1 com dados GPS (perguntará)</translation>
    </message>
    <message>
        <source>%1 write-protected (will ask)</source>
        <translation>%1 protegidas contra gravação (perguntará)</translation>
    </message>
    <message>
        <source>%1 outside the track</source>
        <translation>%1 fora do trajeto</translation>
    </message>
    <message>
        <source>%1 beyond the gap limit</source>
        <translation>%1 além do limite de intervalo</translation>
    </message>
    <message>
        <source>%1 without a date</source>
        <translation>%1 sem data</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 inexistentes</translation>
    </message>
    <message>
        <source>%1 with unusable names</source>
        <translation>%1 com nomes inutilizáveis</translation>
    </message>
    <message>
        <source>%1 symbolic links</source>
        <translation>%1 links simbólicos</translation>
    </message>
    <message>
        <source>%1 that cannot be written</source>
        <translation>%1 que não podem ser gravadas</translation>
    </message>
    <message>
        <source>%1 not read</source>
        <translation>%1 não lidas</translation>
    </message>
    <message>
        <source>%1 still to read</source>
        <translation>%1 ainda a ler</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (a %2 de distância)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data de captura</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Hora do trajeto</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Dados GPS atuais</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Ao iniciar</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Verificação de hora</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start with selected photos only</source>
        <translation>Iniciar só com as fotos selecionadas</translation>
    </message>
    <message>
        <source>Place at position...</source>
        <translation>Posicionar em coordenadas...</translation>
    </message>
    <message>
        <source>Remove GPS data...</source>
        <translation>Remover dados GPS...</translation>
    </message>
    <message>
        <source>Clear placements</source>
        <translation>Limpar posicionamentos</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Selecione primeiro as fotos a posicionar.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>Posicionar em coordenadas</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Posição da foto, por exemplo 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Position for the %1 photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Posição das %1 fotos, por exemplo 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Remover os dados GPS (posição e hora GPS) de 1 foto? Se os dados da foto estiverem em um sidecar, eles serão removidos de lá.</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of %1 photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>Remover os dados GPS (posição e hora GPS) de %1 fotos? Nas fotos cujos dados estão em um sidecar, eles serão removidos de lá.</translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Georreferenciar arquivos RAW</translation>
    </message>
    <message>
        <source>Save GPS data in XMP sidecar files only</source>
        <translation>Salvar dados GPS somente em arquivos sidecar XMP</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Se já existirem arquivos sidecar, eles serão usados independentemente desta configuração. Caso contrário, os metadados serão incorporados diretamente nos arquivos RAW.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Configurações de fuso horário</translation>
    </message>
    <message>
        <source>Use local time</source>
        <translation>Usar hora local</translation>
    </message>
    <message>
        <source>Use local time (%1)</source>
        <translation>Usar hora local (%1)</translation>
    </message>
    <message>
        <source>Set time zone</source>
        <translation>Definir fuso horário</translation>
    </message>
    <message>
        <source>Daylight savings time</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>Zone by name, with its own summer time</source>
        <translation>Fuso por nome, com horário de verão próprio</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Qualquer parte do nome: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Where each photo was taken</source>
        <translation>Onde cada foto foi tirada</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Georreferencia fotos a partir de um trajeto GPS.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>Arquivos de trajeto GPS a abrir ao iniciar.</translation>
    </message>
</context>
</TS>
