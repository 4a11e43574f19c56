import { useEffect, useState } from 'react';

import { getAppInfo } from '../api/commands';
import { TitleBar } from '../features/title-bar/TitleBar';
import './App.css';

export function App() {
  const [status, setStatus] = useState('');

  useEffect(() => {
    getAppInfo().then(
      ({ name, version }) => setStatus(`${name} v${version}`),
      (failure: unknown) => setStatus(String(failure)),
    );
  }, []);

  return (
    <div className="app">
      <TitleBar />
      <main className="app__main">
        <img src="/icon-256.png" alt="" width={96} height={96} />
        <p role="status">{status}</p>
      </main>
    </div>
  );
}
