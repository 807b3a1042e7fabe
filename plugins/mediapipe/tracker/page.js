'use strict';
// One tracker of the tracker process: runs MediaPipe's face-mesh or hands solution on the frames
// the process serves at selvo://frame/<tracker>/<sequence> and answers on the console, which the
// process reads: "selvo-ready", "selvo-failed <why>", "selvo-result <sequence> <json>",
// "selvo-error <sequence> <why>".

const query = new URLSearchParams(location.search);
const kind = query.get('kind') === 'hands' ? 'hands' : 'face';
const tracker = query.get('id');
const folder = kind === 'hands' ? 'hands' : 'face_mesh';
let solution = null;
let latest = null;

// The bytes at a URL of the process. Qt's custom schemes do not serve fetch, so requests go by
// XMLHttpRequest, also for the solutions' own fetches below.
function loadBytes(url) {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open('GET', url);
    request.responseType = 'arraybuffer';
    request.onload = () => {
      if (request.response) {
        resolve({bytes: request.response, type: request.getResponseHeader('Content-Type')});
      } else {
        reject(new TypeError('Cannot load ' + url));
      }
    };
    request.onerror = () => reject(new TypeError('Cannot load ' + url));
    request.send();
  });
}

window.fetch = async (resource) => {
  const url = typeof resource === 'string' ? resource : resource.url;
  const answer = await loadBytes(url);
  return new Response(answer.bytes, {
    status: 200,
    headers: {'Content-Type': answer.type || 'application/octet-stream'},
  });
};

function loadScript(url) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = url;
    script.onload = resolve;
    script.onerror = () => reject(new Error('Cannot load ' + url));
    document.head.appendChild(script);
  });
}

async function start() {
  if (!document.createElement('canvas').getContext('webgl2')) {
    throw new Error('WebGL2 is not available');
  }
  const base = 'selvo://data/' + folder + '/';
  await loadScript(base + (kind === 'hands' ? 'hands.js' : 'face_mesh.js'));
  const locateFile = (file) => base + file;
  if (kind === 'hands') {
    solution = new Hands({locateFile});
    solution.setOptions({maxNumHands: 2, modelComplexity: 1, minDetectionConfidence: 0.5,
                         minTrackingConfidence: 0.5});
  } else {
    solution = new FaceMesh({locateFile});
    solution.setOptions({maxNumFaces: 1, refineLandmarks: true, minDetectionConfidence: 0.5,
                         minTrackingConfidence: 0.5});
  }
  solution.onResults((results) => { latest = results; });
  await solution.initialize();
}

function points(list) {
  return list.map((p) => [p.x, p.y, p.z]);
}

async function selvoProcess(sequence, width, height) {
  try {
    const frame = await loadBytes('selvo://frame/' + tracker + '/' + sequence);
    const canvas = document.getElementById('frame');
    canvas.width = width;
    canvas.height = height;
    const pixels = new Uint8ClampedArray(frame.bytes);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    latest = null;
    await solution.send({image: canvas});
    const results = latest || {};
    const answer = {faces: [], hands: []};
    for (const face of results.multiFaceLandmarks || []) {
      answer.faces.push(points(face));
    }
    const handedness = results.multiHandedness || [];
    (results.multiHandLandmarks || []).forEach((hand, i) => {
      answer.hands.push({right: (handedness[i] || {}).label === 'Right', points: points(hand)});
    });
    console.log('selvo-result ' + sequence + ' ' + JSON.stringify(answer));
  } catch (error) {
    console.log('selvo-error ' + sequence + ' ' + error);
  }
}

start().then(() => console.log('selvo-ready'), (error) => console.log('selvo-failed ' + error));
