<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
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
        <translation>当社のソフトウェアKestraでは、GPS位置を地図上で表示・調整できます。写真の日付と時刻も修正できます。 </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>GPSファイルを開く</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>GPS Exchangeファイル (*.gpx)</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>画像フォルダーを選択</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>トラック上に配置された写真をGPXウェイポイントとして保存します</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>実行で変更した写真を実行前の状態に戻します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>タイムゾーン設定</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAWファイルのジオタグ</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>照合オプション</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>動画にUTCではなくローカル時刻を記録するカメラ向けです</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>「開始」で各写真に行われる処理</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Quorvel Systems ウェブサイト</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>フォローする</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時刻：</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>終了時刻：</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>トラックポイント：</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>GPSトラックファイルを開く</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>画像フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>画像ファイル：</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>写真が入っているフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>前回の実行を元に戻す</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>元に戻す実行：</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>照合した写真をエクスポート</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 ヘルプ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open GPS file...</source>
        <translation>GPSファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Select &amp;image folder...</source>
        <translation>画像フォルダーを選択(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export matched photos...</source>
        <translation>照合した写真をエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>前回の実行を元に戻す(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>ツール(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Time zone settings...</source>
        <translation>タイムゾーン設定(&amp;T)...</translation>
    </message>
    <message>
        <source>Geotag &amp;RAW files...</source>
        <translation>RAWファイルのジオタグ(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Matching options...</source>
        <translation>照合オプション(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Videos&apos; dates are local time</source>
        <translation>動画の日時をローカル時刻とみなす(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>プレビュー(&amp;P)...</translation>
    </message>
    <message>
        <source>M&amp;ap...</source>
        <translation>地図(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Quorvel Systems &amp;Website</source>
        <translation>Quorvel Systems ウェブサイト(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Follow Us</source>
        <translation>フォローする(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Step 1: open the GPS track</source>
        <translation>ステップ1：GPSトラックを開く</translation>
    </message>
    <message>
        <source>Step 2: choose the image folder</source>
        <translation>ステップ2：画像フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Step 3: start</source>
        <translation>ステップ3：開始</translation>
    </message>
    <message>
        <source>&amp;GPS file...</source>
        <translation>GPSファイル(&amp;G)...</translation>
    </message>
    <message>
        <source>GPS track file</source>
        <translation>GPSトラックファイル</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>現在の設定</translation>
    </message>
    <message>
        <source>&amp;Image folder...</source>
        <translation>画像フォルダー(&amp;I)...</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>画像フォルダー</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>サブフォルダーを含める(&amp;U)</translation>
    </message>
    <message>
        <source>Include &amp;videos</source>
        <translation>動画を含める(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>File being processed</source>
        <translation>処理中のファイル</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>書き込む</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>確認します</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>GPSデータあり</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>地図タイルを利用できません：オフライン</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>プレビューから写真を地図上にドラッグすると配置できます。</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>写真を1枚選択し、トラック上の点を選んでください</translation>
    </message>
    <message>
        <source>The track and the photos. The arrow keys move the map, + and - zoom.</source>
        <translation>トラックと写真。矢印キーで地図を移動し、+ と - で拡大・縮小します。</translation>
    </message>
    <message>
        <source>&amp;Fit track and photos</source>
        <translation>トラックと写真を全体表示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Use the track&apos;s position again</source>
        <translation>トラックの位置に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Place selected photos here</source>
        <translation>選択した写真をここに配置(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Taken here</source>
        <translation>ここで撮影(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>照合オプション</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>各写真の撮影日時に加算されます。2分10秒進んでいるカメラには -0:02:10 を指定します。</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>スマートフォンの位置情報履歴（.jsonファイル）用：記録された精度がこれより悪いポイントは使用しません。</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>時計の写真2枚の間では、補正は時間に比例して変化します。最初の写真より前と最後の写真より後では、最も近い補正が使われます。</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>ずれあり、時計の写真%n枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>その他のカメラ：%1（上の補正に代わります）</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>時計の写真</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>時計が示す時刻（HH:MM:SS または YYYY:MM:DD HH:MM:SS）：</translation>
    </message>
    <message>
        <source>Camera clock co&amp;rrection (h:mm:ss):</source>
        <translation>カメラの時計の補正（h:mm:ss）(&amp;R)：</translation>
    </message>
    <message>
        <source>Set from a &amp;photo...</source>
        <translation>写真から設定(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Interpolate between track points</source>
        <translation>トラックポイント間を補間する(&amp;I)</translation>
    </message>
    <message>
        <source>S&amp;kip photos further from the track than</source>
        <translation>トラックから次より離れた写真をスキップ(&amp;K)：</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own &amp;UTC offset where it has one</source>
        <translation>写真自体にUTCオフセットがあればそれを使う(&amp;U)</translation>
    </message>
    <message>
        <source>Also write the GPS &amp;time stamp (UTC)</source>
        <translation>GPSタイムスタンプ（UTC）も書き込む(&amp;T)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s &amp;name (city, region, country)</source>
        <translation>地名（市区町村、地域、国）も書き込む(&amp;N)</translation>
    </message>
    <message>
        <source>Leave out history points less &amp;accurate than</source>
        <translation>精度が次より低い履歴ポイントを除外(&amp;A)：</translation>
    </message>
    <message>
        <source>Corrections &amp;by camera (empty: the one above):</source>
        <translation>カメラごとの補正（空欄：上の補正）(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Drifting clock: each photo of a clock adds a correction</source>
        <translation>時計のずれ(&amp;D)：時計の写真ごとに補正を追加する</translation>
    </message>
    <message>
        <source>Also write the direction and &amp;speed of travel</source>
        <translation>進行方向と速度も書き込む(&amp;S)</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera &amp;faced</source>
        <translation>それをカメラの向きとしても書き込む(&amp;F)</translation>
    </message>
    <message>
        <source>Also write the fix &amp;quality (DOP, satellites, 2D/3D)</source>
        <translation>測位品質（DOP、衛星数、2D/3D）も書き込む(&amp;Q)</translation>
    </message>
    <message>
        <source>Leave out track points with &amp;HDOP above</source>
        <translation>HDOPが次を超えるトラックポイントを除外(&amp;H)：</translation>
    </message>
    <message>
        <source>Leave out track points with fe&amp;wer satellites than</source>
        <translation>衛星数が次より少ないトラックポイントを除外(&amp;W)：</translation>
    </message>
    <message>
        <source>Use photos that have &amp;GPS data as track points</source>
        <translation>GPSデータのある写真をトラックポイントとして使う(&amp;G)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>ファイル%1を読み込めませんでした：%2。</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>ファイル%1はトラックファイルではありません。GPXドキュメントが含まれていません（テキストファイルや画像などの可能性があります）。</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>ファイル%1にはトラックポイントがありません。</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>ファイル%1のトラックポイントには時刻がないため、写真を照合できません。</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>ファイル%1にはウェイポイントだけでトラックがないため、写真を配置できません。</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>ファイル%1にはウェイポイントかルートだけでトラックがありません。ルートポイントには時刻がないため、写真を配置できません。</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>ファイル%1にはトラックがなく、ポイントに時刻のあるルートだけがあります。ルートはトラックとして使用しません。</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>ファイル%1にはトラックがなく、ポイントに時刻のあるルートだけがあります。ルートポイントをトラックとして使いますか？</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>以前に読み込んだトラック%1はそのまま残ります。</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>ファイルが破損しているため（最初のエラーは%1行目）、一部のトラックポイントが欠けている可能性があります。読み込んだトラックポイント：%2。</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>ファイル%1が破損しているため（最初のエラーは%2行目）、一部のトラックポイントが欠けている可能性があります。このファイルから読み込んだトラックポイント：%3。</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>ファイルが破損しているため（最初のエラーは%1行目、%2バイト目）、それ以降のトラックポイントは欠けています。読み込んだトラックポイント：%3。</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>ファイル%1が破損しているため（最初のエラーは%2行目、%3バイト目）、それ以降のトラックポイントは欠けています。このファイルから読み込んだトラックポイント：%4。</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>このJSONファイルはスマートフォンの位置情報履歴ではありません。GoogleのRecords.json（&quot;locations&quot;リスト）、Semantic Location Historyの1か月分（&quot;timelineObjects&quot;）、またはスマートフォンのTimeline.json（&quot;semanticSegments&quot;または&quot;rawSignals&quot;）が必要です。</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>このファイルは有効なJSONではありません（最初のエラーは%1行目、%2バイト目）。スマートフォンの位置情報履歴が必要です：GoogleのRecords.json（&quot;locations&quot;リスト）、Semantic Location Historyの1か月分（&quot;timelineObjects&quot;）、またはスマートフォンのTimeline.json（&quot;semanticSegments&quot;または&quot;rawSignals&quot;）。</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>次のファイルは読み込めなかったため、残りのファイルからトラックを作成しました：
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>別のWayfixerの実行（プロセス%2）が「%1」内の写真にジオタグを付けています。同時に2つ実行すると、互いの位置を上書きするおそれがあります。</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>別のWayfixerの実行が「%1」内の写真にジオタグを付けています。同時に2つ実行すると、互いの位置を上書きするおそれがあります。</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>その実行が終わってから、もう一度開始してください。</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>%1ファイルを読み込むにはgpsbabelプログラムが必要ですが、見つかりませんでした。

パッケージ&quot;gpsbabel&quot;をインストールしてから、ファイルをもう一度開いてください。GPXファイルはgpsbabelなしで読み込めます。</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabelがトラックファイルを読み込めませんでした：
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>理由は示されませんでした（終了ステータス%1）</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>すべてのトラックファイル (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>フォルダーに対応する画像ファイルがありません。</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>ここには対応する画像がありません。1個のサブフォルダーに%1件あります：%2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>「サブフォルダーを含める」をオンにしてください。</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>--recursive を使ってください。</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>サブフォルダー「%1」を読み込めません。その中の写真はスキップします。</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>ブラウザーを開けませんでした</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>「%1」を保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1件のウェイポイントを「%1」に保存しました。</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>ヘルプページ%1が見つかりません。プログラムと同じ場所か、インストールされたデータフォルダーに置く必要があります。</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>ファイル%sは書き込み禁止です。変更を保存してもよろしいですか？</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>%sの既存のGPSデータを上書きしますか？</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>現在の位置は%1です。トラックによる位置は%2で、%3離れています。</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>現在の位置は%1です。手動で配置した位置は%2で、%3離れています。</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>%sの地名を上書きしますか？</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>ExifToolを起動できなかったため、写真の読み込みもジオタグ付けもできません。

プログラム&quot;exiftool&quot;（Debianパッケージ libimage-exiftool-perl）をインストールしてから、Wayfixerをもう一度起動してください。</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifToolが応答しなくなりました。ExifToolを再起動しても3枚続けて応答がなかったため、実行を終了しました。処理されなかった写真：%1。</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifToolが見つかりません</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifToolはファイルを変更しませんでした：この形式にはGPSデータを保存できません</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>書き込む（手動で配置）</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPSデータを削除</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>%1からGPSデータを削除</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>通常のファイルではないため、写真ではありません</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>対応していない写真形式のため除外しました（対応形式：%1）</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifToolがファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>XMPサイドカーファイルの名前が、ファイル以外のもの（フォルダーやリンクなど）に使われています</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>ファイルはシンボリックリンクです。フォルダーの外を指している可能性があるため、リンク先には書き込みません</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>ExifToolの一時ファイル名「%1」が既に使われているため、ファイルに書き込みませんでした</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>以前の実行で残された一時ファイル「%1」を削除しました</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifToolが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifToolが応答する前に終了しました（強制終了またはクラッシュ）</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>書き込んだコピーを元のファイルと置き換えられませんでした</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>元に戻すための実行記録を書き込めなかったため（%1）、ファイルは変更していません</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifToolから保持するタグの値を取得できませんでした</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>実行記録に正しいタグ名がない（&quot;%1&quot;）ため、何も書き込みませんでした</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>ファイル名が有効なUTF-8ではないため、ExifToolに渡せません</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>ファイル名に改行と&quot;$&quot;または&quot;@&quot;が含まれているため、ExifToolに渡せません</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>以前の実行で残されたExifToolの一時ファイルを1個削除しました。</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>時計の時刻は HH:MM:SS または YYYY:MM:DD HH:MM:SS の形式で入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>「%1」には読み取れる撮影日時がありません。</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>時計の時刻が「%1」の撮影日時から9999時間以上離れています。</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>自動ジオタグ付けを開始</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>完了しました（1個のファイルをスキップ）。</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>時間差%1のトラックポイントに配置しました。最も近いポイントとの時間差は%2です。</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>トラックの2つのセグメントの間の中断中に撮影されています。最も近いポイントとの時間差は%1です。</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>写真にはUTC%1が記録されていますが、タイムゾーン設定ではUTC%2になります。</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>トラック（%1～%2）と写真（%3～%4）の時間帯が重なっていません。タイムゾーンとカメラの時計を確認してください。</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>ローカル時刻（%1）</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>タイムゾーン %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>タイムゾーン %1（独自の規則）</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>各写真の撮影場所のタイムゾーン</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>タイムゾーン %1、夏時間（+1 h）</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>時計の補正 %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>時計の補正（%1から）</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>%1の個別の時計の補正</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>時計の写真の間で変化する時計の補正</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>補間</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>間隔の上限 %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>写真自体のUTCオフセット</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>GPS時刻を書き込み</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>地名を書き込み</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>方向と速度を書き込み</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>カメラの向きを書き込み</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>測位品質を書き込み</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>HDOP %1超のポイントを除外</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>GPSデータのある写真をトラックポイントに使用</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>地名テーブル%1を読み込めませんでした（%2）。位置から地名とタイムゾーンを求めるには、パッケージ&quot;libtimezonemap-data&quot;をインストールしてください。</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>地名が含まれていません</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>「%1」をトラックが%3に通過するこの地点に配置するには、カメラの時計に%2の補正が必要です。

%2を時計の補正として使いますか？</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>「%1」をトラックが%3に通過するこの地点に配置するには、カメラの時計に%2の補正が必要です。

%2を%4の時計の補正として使いますか？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>「%1」には読み取れる撮影日時がないため、時計の補正では配置できません。</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>トラックがこの地点を通過する時刻は、「%1」の撮影日時から9999時間以上離れています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>「%1」はまだ読み込まれていません。プレビューで読み込まれてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>「%1」はWayfixerの実行記録ではない（または新しいバージョンのものである）ため、何も元に戻していません。</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>この実行は既に元に戻されているため、何も行いませんでした。</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>元に戻せる実行はありません。</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>実行「%1」はありません。</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>実行記録が破損した行で終わっています（実行が途中で中断されました）。それより前の書き込みは元に戻しました。</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1：実行後に変更されているため、そのままにしました</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1：存在しないため、スキップしました</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1：復元できませんでした：%2</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>（元に戻し済み）</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>この実行で変更した写真を実行前の状態に戻しますか？

%1

実行後に変更された写真はそのままにします。</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more)</source>
        <translation>
            <numerusform>%1（ほか%n件）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gpsbabel did not finish reading the track file within %n seconds.</source>
        <translation>
            <numerusform>gpsbabelが%n秒以内にトラックファイルの読み込みを終えませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No supported images here; %1 in %n subfolders: %2</source>
        <translation>
            <numerusform>ここには対応する画像がありません。%n個のサブフォルダーに%1件あります：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n folders</source>
        <translation>
            <numerusform>%1件（%nフォルダー）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n waypoints in &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n件のウェイポイントを「%1」に保存しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>
            <numerusform>以前の実行で残されたExifToolの一時ファイルを%n個削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not written: %1</source>
        <translation>
            <numerusform>%n件を書き込めませんでした：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished (skipped %n files).</source>
        <translation>
            <numerusform>完了しました（%n個のファイルをスキップ）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>%n個中%1個のファイルを処理した時点で停止しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped 1 file).</source>
        <translation>
            <numerusform>%n個中%1個のファイルを処理した時点で停止しました（1個のファイルをスキップ）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped %2 files).</source>
        <translation>
            <numerusform>%n個中%1個のファイルを処理した時点で停止しました（%2個のファイルをスキップ）。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>points with fewer than %n satellites left out</source>
        <translation>
            <numerusform>衛星数%n未満のポイントを除外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n files set back, %1 sidecars the run made removed.</source>
        <translation>
            <numerusform>元に戻しました：%n個のファイルを復元し、実行で作成されたサイドカーファイル%1個を削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n photos</source>
        <translation>
            <numerusform>%1  %2  写真%n枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>写真に書き込む</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>%1に書き込む</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>確認します：地名あり</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>確認します：GPSデータあり</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>確認します：書き込み禁止</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>書き込めません：サイドカーファイルの名前が使われています</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>未読み込み：ExifToolが応答しませんでした</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>未読み込み</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>スキップ：撮影日時なし</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>スキップ：間隔の上限を超過</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>スキップ：ファイルがありません</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>スキップ：名前をExifToolに渡せません</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>スキップ：シンボリックリンク（たどりません）</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>スキップ：GPSデータなし</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>スキップ：トラックの範囲外</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1（%2離れています）</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>トラックの時刻</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>現在のGPSデータ</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>開始時の処理</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>時刻チェック</translation>
    </message>
    <message numerus="yes">
        <source>%n to write</source>
        <translation>
            <numerusform>書き込み %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with GPS data (will ask)</source>
        <translation>
            <numerusform>GPSデータあり %n件（確認します）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n write-protected (will ask)</source>
        <translation>
            <numerusform>書き込み禁止 %n件（確認します）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the track</source>
        <translation>
            <numerusform>トラックの範囲外 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the gap limit</source>
        <translation>
            <numerusform>間隔の上限を超過 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a date</source>
        <translation>
            <numerusform>日時なし %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>ファイルなし %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with unusable names</source>
        <translation>
            <numerusform>使用できない名前 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links</source>
        <translation>
            <numerusform>シンボリックリンク %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be written</source>
        <translation>
            <numerusform>書き込めない写真 %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not read</source>
        <translation>
            <numerusform>未読み込み %n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still to read</source>
        <translation>
            <numerusform>読み込み待ち %n件</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 の画像</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>先に配置する写真を選択してください。</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>位置を指定して配置</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>写真の位置（例：47.1, 11.2 または N 47° 6.000&apos; E 11° 12.000&apos;）：</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>1枚の写真のGPSデータ（位置とGPSタイムスタンプ）を削除しますか？データがサイドカーファイルにある写真は、サイドカーファイルから削除されます。</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Photos read</source>
        <translation>読み込んだ写真</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start with s&amp;elected photos only</source>
        <translation>選択した写真だけで開始(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Place at position...</source>
        <translation>位置を指定して配置(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Remove GPS data...</source>
        <translation>GPSデータを削除(&amp;R)...</translation>
    </message>
    <message>
        <source>C&amp;lear placements</source>
        <translation>手動配置をクリア(&amp;L)</translation>
    </message>
    <message numerus="yes">
        <source>Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>
            <numerusform>%n枚の写真の位置（例：47.1, 11.2 または N 47° 6.000&apos; E 11° 12.000&apos;）：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>
            <numerusform>%n枚の写真のGPSデータ（位置とGPSタイムスタンプ）を削除しますか？データがサイドカーファイルにある写真は、サイドカーファイルから削除されます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAWファイルのジオタグ</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>サイドカーファイルが既にある場合は、この設定にかかわらずそれが使われます。ない場合は、メタデータをRAWファイルに直接埋め込みます。</translation>
    </message>
    <message>
        <source>&amp;Save GPS data in XMP sidecar files only</source>
        <translation>GPSデータをXMPサイドカーファイルにのみ保存する(&amp;S)</translation>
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
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>タイムゾーン設定</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>名前の一部：Berlin、Kolkata、New York</translation>
    </message>
    <message>
        <source>Use &amp;local time</source>
        <translation>ローカル時刻を使う(&amp;L)</translation>
    </message>
    <message>
        <source>Use &amp;local time (%1)</source>
        <translation>ローカル時刻を使う（%1）(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Set time zone</source>
        <translation>タイムゾーンを指定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Daylight savings time</source>
        <translation>夏時間(&amp;D)</translation>
    </message>
    <message>
        <source>Zone by &amp;name, with its own summer time</source>
        <translation>名前で選ぶタイムゾーン（独自の夏時間あり）(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Where each photo was taken</source>
        <translation>各写真の撮影場所(&amp;W)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Search the zone names</source>
        <translation>タイムゾーン名を検索</translation>
    </message>
    <message>
        <source>Zone names</source>
        <translation>タイムゾーン名</translation>
    </message>
</context>
<context>
    <name>TypedPosition</name>
    <message>
        <source>Only one comma may part the latitude from the longitude.</source>
        <translation>緯度と経度の区切りに使えるコンマは1つだけです。</translation>
    </message>
    <message>
        <source>There are more than two hemisphere letters.</source>
        <translation>半球を示す文字が2つより多くあります。</translation>
    </message>
    <message>
        <source>A sign stands after the longitude.</source>
        <translation>経度の後に符号があります。</translation>
    </message>
    <message>
        <source>A hemisphere is given twice.</source>
        <translation>同じ半球が2回指定されています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number.</source>
        <translation>「%1」は数値ではありません。</translation>
    </message>
    <message>
        <source>There are more numbers than a latitude and a longitude hold (decimals take a point, not a comma).</source>
        <translation>緯度と経度に収まるより多くの数値があります（小数点にはコンマではなくピリオドを使ってください）。</translation>
    </message>
    <message>
        <source>There are more numbers than degrees, minutes and seconds.</source>
        <translation>度・分・秒より多くの数値があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows no number.</source>
        <translation>「%1」の前に数値がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where %2 belong.</source>
        <translation>%2の位置に「%1」があります。</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a position.</source>
        <translation>「%1」は位置には使えません。</translation>
    </message>
    <message>
        <source>Type a latitude and a longitude, such as 47.1, 11.2.</source>
        <translation>緯度と経度を入力してください（例：47.1, 11.2）。</translation>
    </message>
    <message>
        <source>A longitude is needed after the latitude.</source>
        <translation>緯度の後に経度が必要です。</translation>
    </message>
    <message>
        <source>Minutes and seconds must be below 60.</source>
        <translation>分と秒は60未満でなければなりません。</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a fraction.</source>
        <translation>小数部を持てるのは、度・分・秒のうち最後の値だけです。</translation>
    </message>
    <message>
        <source>Both halves name the same axis: one needs N or S, the other E or W.</source>
        <translation>両方が同じ軸を示しています。一方にはNまたはS、もう一方にはEまたはWが必要です。</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90.</source>
        <translation>緯度は-90から90の範囲でなければなりません。</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 180.</source>
        <translation>経度は-180から180の範囲でなければなりません。</translation>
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
        <translation>このコンピューターのタイムゾーンでトラックの時刻をカメラの時刻に換算します。</translation>
    </message>
    <message>
        <source>Track times become camera times by the zone&apos;s fixed offset: a zone display text or any text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;.</source>
        <translation>タイムゾーンの固定オフセットでトラックの時刻をカメラの時刻に換算します。ウィンドウに表示されるタイムゾーンのテキスト、または &quot;(UTC+hh:mm)&quot; か &quot;(UTC-hh:mm)&quot; で始まる任意のテキストを指定します。</translation>
    </message>
    <message>
        <source>With --zone: one hour more (daylight saving time).</source>
        <translation>--zone と併用：1時間進めます（夏時間）。</translation>
    </message>
    <message>
        <source>Track times become camera times by a zone&apos;s own rules, summer time included: a tz database name (Europe/Berlin), or auto for the zone of the place each track point was recorded.</source>
        <extracomment>auto is a value the option takes: keep it.</extracomment>
        <translation>タイムゾーン独自の規則（夏時間を含む）でトラックの時刻をカメラの時刻に換算します。tzデータベースの名前（Europe/Berlin）、または各トラックポイントが記録された場所のタイムゾーンを使う auto を指定します。</translation>
    </message>
    <message>
        <source>Keep the GPS data of RAW and HEIF files in XMP sidecars.</source>
        <translation>RAWファイルとHEIFファイルのGPSデータをXMPサイドカーファイルに保存します。</translation>
    </message>
    <message>
        <source>Write the GPS data into RAW and HEIF files themselves.</source>
        <translation>GPSデータをRAWファイルとHEIFファイル自体に書き込みます。</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken before it is matched: a camera running 2 min 10 s fast takes -2:10. With CAMERA: (its model, or model and &quot;#serial&quot;) only for that camera&apos;s photos; repeat for each camera.</source>
        <translation>照合の前に各写真の撮影日時に加算します。2分10秒進んでいるカメラには -2:10 を指定します。CAMERA:（機種名、または機種名と &quot;#シリアル番号&quot;）を付けるとそのカメラの写真だけに適用されます。カメラごとに繰り返して指定します。</translation>
    </message>
    <message>
        <source>Sets the correction from a photo of a clock (the GPS unit&apos;s or phone&apos;s screen): TIME is what the clock shows, HH:MM:SS on the photo&apos;s day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that camera&apos;s photos. Given more than once for a camera, the correction changes linearly in time between the clock photos (a drifting clock); before the first and after the last the nearest one&apos;s holds. Excludes --offset for the same camera.</source>
        <translation>時計（GPS機器やスマートフォンの画面）を撮影した写真から補正を設定します。TIME は時計が示す時刻で、写真の撮影日の HH:MM:SS または YYYY:MM:DD HH:MM:SS です。CAMERA: を付けるとそのカメラの写真だけに適用されます。1台のカメラに複数回指定すると、時計の写真の間で補正が時間に比例して変化します（時計のずれ）。最初の写真より前と最後の写真より後は、最も近い補正が適用されます。同じカメラの --offset とは併用できません。</translation>
    </message>
    <message>
        <source>Place each photo between the two track points around its date, in proportion to the time, instead of at the earlier one.</source>
        <translation>各写真を前のトラックポイントではなく、撮影日時の前後にある2つのトラックポイントの間に、時間に比例して配置します。</translation>
    </message>
    <message>
        <source>Place each photo at the earlier track point.</source>
        <translation>各写真を前のトラックポイントに配置します。</translation>
    </message>
    <message>
        <source>Skip a photo taken further than this from the nearest track point of its segment; 0 sets no limit.</source>
        <translation>そのセグメントの最も近いトラックポイントからこの値より離れて撮影された写真をスキップします。0 は上限なしです。</translation>
    </message>
    <message>
        <source>Leave out the points of a phone&apos;s location history (.json) whose stated accuracy is worse than this; 0 keeps them all. By default as in the window&apos;s settings, at first 200.</source>
        <translation>スマートフォンの位置情報履歴（.json）のうち、記録された精度がこの値より悪いポイントを除外します。0 はすべて残します。既定値はウィンドウの設定と同じで、初期値は 200 です。</translation>
    </message>
    <message>
        <source>Match a photo that records its UTC offset (OffsetTimeOriginal, else OffsetTime, else the zone of its date taken) by that offset instead of the zone setting.</source>
        <translation>UTCオフセットを記録している写真（OffsetTimeOriginal、なければ OffsetTime、なければ撮影日時のタイムゾーン）は、タイムゾーン設定ではなくそのオフセットで照合します。</translation>
    </message>
    <message>
        <source>Match every photo by the zone setting, as by default.</source>
        <translation>すべての写真をタイムゾーン設定で照合します（既定）。</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp: the matched moment in UTC.</source>
        <translation>GPSタイムスタンプ（照合した時刻のUTC）も書き込みます。</translation>
    </message>
    <message>
        <source>Write the position only, as by default.</source>
        <translation>位置だけを書き込みます（既定）。</translation>
    </message>
    <message>
        <source>Also write the nearest place&apos;s city, region, country and country code (offline, from the package libtimezonemap-data). Place names a photo has are kept unless --overwrite says yes.</source>
        <translation>最も近い場所の市区町村、地域、国、国コードも書き込みます（オフライン、パッケージ libtimezonemap-data から）。写真に既にある地名は、--overwrite が yes でない限り残します。</translation>
    </message>
    <message>
        <source>Write no place names, as by default.</source>
        <translation>地名を書き込みません（既定）。</translation>
    </message>
    <message>
        <source>Also geotag the photos in every subfolder of FOLDER, folder by folder; hidden folders are left out, and a subfolder that cannot be read is named and skipped.</source>
        <translation>FOLDER のすべてのサブフォルダーの写真もフォルダーごとにジオタグします。隠しフォルダーは除外し、読み込めないサブフォルダーはその名前を表示してスキップします。</translation>
    </message>
    <message>
        <source>Only the photos directly in FOLDER.</source>
        <translation>FOLDER の直下にある写真だけを対象にします。</translation>
    </message>
    <message>
        <source>Also geotag the videos (MP4, MOV, M4V, 3GP and the other QuickTime-based kinds): the position goes into the video&apos;s QuickTime GPS coordinates, or its sidecar with --force-sidecar. Their dates are taken as UTC.</source>
        <translation>動画（MP4、MOV、M4V、3GP、その他のQuickTimeベースの形式）もジオタグします。位置は動画のQuickTime GPS座標に、--force-sidecar を指定した場合はサイドカーファイルに書き込みます。動画の日時はUTCとみなします。</translation>
    </message>
    <message>
        <source>Leave videos out, as by default.</source>
        <translation>動画を対象にしません（既定）。</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as the camera&apos;s local time, for cameras known to store it there rather than UTC.</source>
        <translation>動画の日時をカメラのローカル時刻とみなします。UTCではなくローカル時刻を記録することがわかっているカメラ用です。</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as UTC, as by default.</source>
        <translation>動画の日時をUTCとみなします（既定）。</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel (GPSTrack, GPSSpeed in km/h): the track&apos;s own course and speed where it logged them, else those between the points around the photo.</source>
        <translation>進行方向と速度（GPSTrack、km/h単位の GPSSpeed）も書き込みます。トラック自体に記録された方向と速度があればそれを、なければ写真の前後のポイント間から求めた値を使います。</translation>
    </message>
    <message>
        <source>Write no direction or speed of travel, as by default.</source>
        <translation>進行方向と速度を書き込みません（既定）。</translation>
    </message>
    <message>
        <source>Also write the direction of travel as the direction the camera faced (GPSImgDirection).</source>
        <translation>進行方向をカメラの向き（GPSImgDirection）としても書き込みます。</translation>
    </message>
    <message>
        <source>Write no camera direction, as by default.</source>
        <translation>カメラの向きを書き込みません（既定）。</translation>
    </message>
    <message>
        <source>Also write the fix&apos;s quality where the track has it: GPSDOP from hdop (else pdop), GPSSatellites from sat, GPSMeasureMode from fix (2d or 3d).</source>
        <translation>トラックに測位品質があればそれも書き込みます。hdop（なければ pdop）から GPSDOP、sat から GPSSatellites、fix（2d または 3d）から GPSMeasureMode を書き込みます。</translation>
    </message>
    <message>
        <source>Write no fix quality, as by default.</source>
        <translation>測位品質を書き込みません（既定）。</translation>
    </message>
    <message>
        <source>Leave out track points with an HDOP above N before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>照合の前に、HDOPが N を超えるトラックポイントを除外します。HDOPを記録していないポイントは残します。0 は上限なしです。</translation>
    </message>
    <message>
        <source>Leave out track points seen by fewer than N satellites before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>照合の前に、N 個より少ない衛星で測位されたトラックポイントを除外します。衛星数を記録していないポイントは残します。0 は制限なしです。</translation>
    </message>
    <message>
        <source>Use the photos in FOLDER that have GPS data of their own as track points too, at their GPS time stamp (else their date taken). Their own GPS data is kept unless --overwrite says yes.</source>
        <translation>FOLDER 内の、GPSデータを持つ写真もGPSタイムスタンプ（なければ撮影日時）のトラックポイントとして使います。その写真自体のGPSデータは、--overwrite が yes でない限り残します。</translation>
    </message>
    <message>
        <source>Use no photos as track points, as by default.</source>
        <translation>写真をトラックポイントとして使いません（既定）。</translation>
    </message>
    <message>
        <source>Like --photos-as-track, with the photos of DIR instead.</source>
        <translation>--photos-as-track と同様ですが、代わりに DIR の写真を使います。</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>既存のGPSデータを上書きするか：ask、yes、no のいずれか。既定値：標準入力が端末なら ask、それ以外は no。</translation>
    </message>
    <message>
        <source>Change write-protected files: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>書き込み禁止のファイルを変更するか：ask、yes、no のいずれか。既定値：標準入力が端末なら ask、それ以外は no。</translation>
    </message>
    <message>
        <source>Read and decide everything, write nothing, and report what would be written.</source>
        <translation>すべてを読み込んで判定しますが何も書き込まず、書き込まれる内容を報告します。</translation>
    </message>
    <message>
        <source>Also save the photos placed on the track (written, or with --dry-run those that would be) as GPX waypoints: file name, time in UTC and position.</source>
        <translation>トラック上に配置した写真（書き込んだ写真、--dry-run では書き込まれる写真）をGPXウェイポイント（ファイル名、UTC時刻、位置）としても保存します。</translation>
    </message>
    <message>
        <source>ExifTool processes that read and write photos side by side; more than 4 are taken as 4. Default: one per processor core, at most 4. Questions, progress and lines come in file order whatever the number.</source>
        <translation>写真の読み書きを並行して行うExifToolプロセスの数。4 を超える値は 4 とみなします。既定値：プロセッサーのコアごとに1つ、最大 4。数にかかわらず、質問、進行状況、各行はファイルの順に表示されます。</translation>
    </message>
    <message>
        <source>When another run is writing to FOLDER, wait until it has finished rather than end with status 6.</source>
        <translation>別の実行が FOLDER に書き込んでいる場合、ステータス 6 で終了せずにその終了を待ちます。</translation>
    </message>
    <message>
        <source>Remove the position and the GPS time stamp from the photos (from the sidecar where a write would go there) instead of geotagging them; takes no TRACK. Write-protected files are asked about as for writes; photos without GPS data are skipped (no-gps).</source>
        <translation>ジオタグする代わりに、写真から位置とGPSタイムスタンプを削除します（書き込み先がサイドカーファイルの場合はサイドカーファイルから）。TRACK は指定しません。書き込み禁止のファイルは書き込み時と同様に確認し、GPSデータのない写真はスキップします（no-gps）。</translation>
    </message>
    <message>
        <source>Print nothing but errors and questions.</source>
        <translation>エラーと質問以外は何も表示しません。</translation>
    </message>
    <message>
        <source>Instead of geotagging: set the photos of a writing run back to what they were before it, and remove the sidecars it made. RUN is a number or name from --list-runs, or a journal file; the last run when none is given. Photos changed since the run are left alone.</source>
        <translation>ジオタグする代わりに、書き込みを行った実行の写真を実行前の状態に戻し、その実行で作成されたサイドカーファイルを削除します。RUN は --list-runs で表示される番号か名前、または実行記録ファイルです。指定しない場合は前回の実行です。実行後に変更された写真はそのままにします。</translation>
    </message>
    <message>
        <source>Instead of geotagging: list the writing runs that can be undone, the newest first: number, name, start, photos, whether undone, folder.</source>
        <translation>ジオタグする代わりに、元に戻せる書き込みの実行を新しい順に一覧表示します：番号、名前、開始時刻、写真数、元に戻したかどうか、フォルダー。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the program&apos;s and ExifTool&apos;s versions.</source>
        <translation>このプログラムとExifToolのバージョンを表示します。</translation>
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
        <translation>TRACK のGPSトラックから、FOLDER の写真に Wayfixer ウィンドウの
設定でジオタグします。フォルダーの代わりに、またはフォルダーに加えて
写真を指定することもできます。写真は指定した順に、各 FOLDER の写真は
名前順に処理します。フォルダーの走査で扱わない形式のファイルは、
その旨を表示して除外します。--remove-gps を指定すると、代わりに写真の
GPSデータを削除します。複数の TRACK ファイルは1つのトラックとして
扱い、各ファイルのセグメントは別々に保ちます。その他の形式のトラック
（FIT、TCX、KML、NMEA、IGC、GeoJSON など、拡張子で判別）は
gpsbabel で変換します。

写真ごとにタブ区切りの行を1行出力します：パス、結果（written、
would-write、failed、skipped、kept、held、not-reached、removed、
would-remove）、最初の3つと最後の2つでは緯度、経度、高度（削除では
空）、書き込み先（photo またはサイドカーファイルのパス）、skipped では
理由（no-date、outside-track、gap、missing、bad-name、link、
no-gps）、最後に最終メッセージ。終了ステータス：0 実行完了、
1 トラックにポイントがない、TRACK ファイルを読み込めない、または対応
する写真が見つからない、2 使い方の誤り、3 ExifToolを起動できない、
または応答しなくなった、4 --export-gpx のファイルを書き込めない、
5 実行は完了したが写真の書き込みに失敗した、または指定したファイルを
除外した（スキップした写真は含まない）、6 別の実行が FOLDER または
PHOTO のフォルダーに書き込み中（--wait を参照）。</translation>
    </message>
    <message>
        <source>The GPS track files, one or more.</source>
        <translation>GPSトラックファイル（1つ以上）。</translation>
    </message>
    <message>
        <source>The folders of photos, or photos by name, in the order to work on them; a named photo must be of a supported format.</source>
        <translation>写真のフォルダー、または名前で指定した写真（処理する順に指定）。名前で指定する写真は対応する形式でなければなりません。</translation>
    </message>
    <message>
        <source>--undo and --list-runs exclude each other.</source>
        <translation>--undo と --list-runs は併用できません。</translation>
    </message>
    <message>
        <source>--undo takes one run at most.</source>
        <translation>--undo に指定できる実行は1つまでです。</translation>
    </message>
    <message>
        <source>--list-runs takes no track or folder.</source>
        <translation>--list-runs にはトラックもフォルダーも指定できません。</translation>
    </message>
    <message>
        <source>--local-time, --zone and --tz exclude each other.</source>
        <translation>--local-time、--zone、--tz は併用できません。</translation>
    </message>
    <message>
        <source>--dst needs --zone.</source>
        <translation>--dst には --zone が必要です。</translation>
    </message>
    <message>
        <source>--zone takes a zone display text or a text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;, not &quot;%1&quot;.</source>
        <translation>--zone にはウィンドウに表示されるタイムゾーンのテキスト、または &quot;(UTC+hh:mm)&quot; か &quot;(UTC-hh:mm)&quot; で始まるテキストを指定してください（&quot;%1&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--tz takes a tz database name such as Europe/Berlin, or auto, not &quot;%1&quot;.</source>
        <translation>--tz には Europe/Berlin のような tzデータベースの名前、または auto を指定してください（&quot;%1&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--force-sidecar and --no-force-sidecar exclude each other.</source>
        <translation>--force-sidecar と --no-force-sidecar は併用できません。</translation>
    </message>
    <message>
        <source>--offset takes [+|-][[H:]M:]S, such as -2:10, not &quot;%1&quot;.</source>
        <translation>--offset には -2:10 のように [+|-][[H:]M:]S を指定してください（&quot;%1&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--offset without a camera is given more than once.</source>
        <translation>カメラを指定しない --offset が複数回指定されています。</translation>
    </message>
    <message>
        <source>--offset names the camera &quot;%1&quot; more than once.</source>
        <translation>--offset でカメラ &quot;%1&quot; が複数回指定されています。</translation>
    </message>
    <message>
        <source>--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not &quot;%1&quot;.</source>
        <translation>--sync には IMG_0001.JPG=10:02:15 のように PHOTO=TIME を指定してください（&quot;%1&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--offset and --sync exclude each other.</source>
        <translation>--offset と --sync は併用できません。</translation>
    </message>
    <message>
        <source>--interpolate and --no-interpolate exclude each other.</source>
        <translation>--interpolate と --no-interpolate は併用できません。</translation>
    </message>
    <message>
        <source>--max-gap takes a whole number of seconds, not &quot;%1&quot;.</source>
        <translation>--max-gap には秒数を整数で指定してください（&quot;%1&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--max-accuracy takes a whole number of metres, not &quot;%1&quot;.</source>
        <translation>--max-accuracy にはメートル数を整数で指定してください（&quot;%1&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--max-hdop takes a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--max-hdop には 0 から %1 までの数値を指定してください（&quot;%2&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--min-sats takes a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--min-sats には 0 から %1 までの整数を指定してください（&quot;%2&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--track-photos takes a folder.</source>
        <translation>--track-photos にはフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>--track-photos and --no-photos-as-track exclude each other.</source>
        <translation>--track-photos と --no-photos-as-track は併用できません。</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1, not &quot;%1&quot;.</source>
        <translation>--jobs には 1 以上の整数を指定してください（&quot;%1&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--photo-offset and --no-photo-offset exclude each other.</source>
        <translation>--photo-offset と --no-photo-offset は併用できません。</translation>
    </message>
    <message>
        <source>--gps-time and --no-gps-time exclude each other.</source>
        <translation>--gps-time と --no-gps-time は併用できません。</translation>
    </message>
    <message>
        <source>--places and --no-places exclude each other.</source>
        <translation>--places と --no-places は併用できません。</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 と --%2 は併用できません。</translation>
    </message>
    <message>
        <source>--%1 takes ask, yes or no, not &quot;%2&quot;.</source>
        <extracomment>%1 is an option&apos;s name; ask, yes and no are the values it takes.</extracomment>
        <translation>--%1 には ask、yes、no のいずれかを指定してください（&quot;%2&quot; は指定できません）。</translation>
    </message>
    <message>
        <source>--remove-gps needs a folder or photos.</source>
        <translation>--remove-gps にはフォルダーまたは写真が必要です。</translation>
    </message>
    <message>
        <source>--remove-gps and --export-gpx exclude each other.</source>
        <translation>--remove-gps と --export-gpx は併用できません。</translation>
    </message>
    <message>
        <source>A track and a folder are needed.</source>
        <translation>トラックとフォルダーが必要です。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the usage: the program&apos;s name, its options and arguments, on four lines.</extracomment>
        <translation>使い方：%1</translation>
    </message>
    <message>
        <source>[y]es, [n]o, [N]o to all, [Y]es to all: </source>
        <extracomment>The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every language: show those letters.</extracomment>
        <translation>[y]はい、[n]いいえ、[N]すべていいえ、[Y]すべてはい：</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the warning.</extracomment>
        <translation>%1：警告：%2</translation>
    </message>
    <message>
        <source>%1: interrupted.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1：中断しました。</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot;.</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the arguments.</extracomment>
        <translation>%1：%2
使い方は &quot;%1 --help&quot; で確認してください。</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot;.</source>
        <translation>%1：&quot;%2&quot; を読み込めません。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no folder.</source>
        <translation>%1：&quot;%2&quot; はフォルダーではありません。</translation>
    </message>
    <message>
        <source>%1: --track-photos: &quot;%2&quot; is no folder.</source>
        <translation>%1：--track-photos：&quot;%2&quot; はフォルダーではありません。</translation>
    </message>
    <message>
        <source>%1: %2 Use --wait to wait for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 says which run holds the folder.</extracomment>
        <translation>%1：%2 終了を待つには --wait を使ってください。</translation>
    </message>
    <message>
        <source>%1: %2 Waiting for it to finish.</source>
        <translation>%1：%2 終了を待っています。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>GPSトラックから写真にジオタグを付けます。</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>起動時に開くGPSトラックファイル。</translation>
    </message>
</context>
</TS>
